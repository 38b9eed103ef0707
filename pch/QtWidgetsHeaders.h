// What the window and its tests add to QtGuiHeaders.h (see QtCoreHeaders.h).
#pragma once

#include "QtGuiHeaders.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QWidget>
