#pragma once

class QFileDialog;

// Runs a file dialog modally and tells whether the user accepted it. The owners of the dialogs
// hold it as a replaceable runner, so that tests never wait on a modal dialog.
bool RunModal(QFileDialog *dialog);
