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
    // tooLong is the whole sentence shown when text beyond the box's length was cut off; it names
    // what the box holds and its length, in the user's language.
    TRefusedInputTip(QLineEdit *box, const TAnsiValidator *validator, const QString &tooLong);

private:
    void Explain();

    QLineEdit *Box;
    const TAnsiValidator *Validator;
    QString TooLong;
};
