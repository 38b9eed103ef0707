#pragma once

#include <QObject>
#include <QString>

class QLineEdit;
class TAnsiValidator;

// Says at an edit box why it did not take what was typed, pasted or dropped: a character that a
// menu file cannot hold, or text beyond the length of the file's field. The box itself refuses
// as before; this only explains, in a tooltip at the box.
class TRefusedInputTip : public QObject
{
    Q_OBJECT

public:
    // field names what the box holds ("path", "name") in the explanation.
    TRefusedInputTip(QLineEdit *box, const TAnsiValidator *validator, const QString &field);

private:
    void Explain();

    QLineEdit *Box;
    const TAnsiValidator *Validator;
    QString Field;
};
