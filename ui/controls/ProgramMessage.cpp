/*
 * Builds message boxes in one place, where long texts are shortened, and lets TellUser and
 * ShowAbout run them modally and destroy them once closed.
 */
#include "ProgramMessage.h"

#include "MessageText.h"

#include <QCoreApplication>

QString ProgramTitle()
{
    return QStringLiteral("ZIR eruvu");
}

std::unique_ptr<QMessageBox> ProgramMessage(QWidget *parent, QMessageBox::Icon icon,
                                            const QString &text,
                                            QMessageBox::StandardButtons buttons)
{
    const QString shown = ShownMessage(text);
    auto box = std::make_unique<QMessageBox>(icon, ProgramTitle(), shown, buttons, parent);
    box->setTextFormat(Qt::PlainText);
    // Details are added only when the text was cut, so a short message gets no details button.
    if (shown != text)
        box->setDetailedText(text); // always plain text
    return box;
}

void TellUser(QWidget *parent, QMessageBox::Icon icon, const QString &text)
{
    // The temporary box lives until the end of this statement, thus until exec() returns.
    ProgramMessage(parent, icon, text)->exec();
}

void ShowAbout(QWidget *parent)
{
    // Both strings go into one arg() call, so a "%2" inside the version would not be replaced.
    const auto about = ProgramMessage(
        parent, QMessageBox::Information,
        QCoreApplication::translate("TForm1",
                                    "ZIR eruvu %1\n%2\n\n(c) 2026 ZIR team\nwww.example.org")
            .arg(QCoreApplication::applicationVersion(),
                 QCoreApplication::translate(
                     "TForm1", "Designs the nine-entry boot menu of a handheld game console.")));
    about->setWindowTitle(QCoreApplication::translate("TForm1", "About ZIR eruvu"));
    about->exec();
}
