// The window speaks the user's language: the program's own translations change captions,
// commands and messages, Qt's own translations change the buttons and dialogs that Qt draws, and
// without a translation every text is the English one the program is written in.

#include "BootMenu.h"
#include "Commands.h"
#include "MenuEditor.h"
#include "MenuFile.h"
#include "MenuFormatError.h"
#include "MenuJson.h"
#include "MenuReader.h"
#include "ProgramTranslation.h"
#include "TApplication.h"
#include "WindowTestSupport.h"

#include <QLocale>
#include <QMenu>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QtTest>
#include <cerrno>
#include <cstring>

using namespace WindowTest;

namespace {

// What the question before closing showed, read while it waits for an answer, and cancelled.
struct TQuestionSeen
{
    QString Text;
    QStringList Buttons;
};

TQuestionSeen AskToCloseAndCancel(TForm1 *form)
{
    const QList<TSeenBox> boxes = WatchMessageBoxes([form] { form->close(); }, QMessageBox::Cancel);
    if (boxes.isEmpty())
        return {};
    TQuestionSeen seen{boxes.first().Text, {}};
    for (QMessageBox::StandardButton button :
         {QMessageBox::Save, QMessageBox::Discard, QMessageBox::Cancel})
        seen.Buttons << boxes.first().StandardButtonTexts.value(button);
    return seen;
}

// The letters of a menu item's mnemonics; "&&" is an ampersand, no mnemonic.
QString Mnemonics(const QString &text)
{
    QString letters;
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text.at(i) != u'&')
            continue;
        if (text.at(i + 1) != u'&')
            letters += text.at(i + 1).toLower();
        ++i;
    }
    return letters;
}

// The items of a menu that a user can choose, submenus among them, separators left out.
QList<QAction *> Items(const QMenu *menu)
{
    QList<QAction *> items;
    for (QAction *action : menu->actions()) {
        if (!action->isSeparator())
            items << action;
    }
    return items;
}

} // namespace

class TestTranslation : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void windowSpeaksTheLanguage_data();
    void windowSpeaksTheLanguage();
    void qtDialogsSpeakTheLanguage_data();
    void qtDialogsSpeakTheLanguage();
    void menuErrorsSpeakTheLanguage_data();
    void menuErrorsSpeakTheLanguage();
    void slotRefusalsSpeakTheLanguage_data();
    void slotRefusalsSpeakTheLanguage();
    void languageWithoutTranslationStaysEnglish();
    void menusHaveOneMnemonicEach_data();
    void menusHaveOneMnemonicEach();
    void saveAsButtonReadsAsSaveAs_data();
    void saveAsButtonReadsAsSaveAs();
    void percentSignsInFileNamesStay_data();
    void percentSignsInFileNamesStay();
};

void TestTranslation::cleanup()
{
    for (QWidget *window : QApplication::topLevelWidgets())
        window->close();
    RemoveProgramTranslation();
}

void TestTranslation::windowSpeaksTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("nothing");
    QTest::addColumn<QString>("saveCommand");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QStringList>("buttons");
    QTest::addColumn<QString>("undo");

    // English is the program's own text, and stays so once a translation has come and gone.
    QTest::newRow("en") << "en"
                        << "Change"
                        << "Nothing"
                        << "&Save"
                        << "Save changes to Untitled before closing?"
                        << QStringList{"Save", "Discard", "Cancel"} << "&Undo Set the boot options";
    QTest::newRow("de") << "de"
                        << "Ändern"
                        << "Nichts"
                        << "&Speichern"
                        << "Änderungen an Unbenannt vor dem Schließen speichern?"
                        << QStringList{"Speichern", "Verwerfen", "Abbrechen"}
                        << "Startoptionen setzen &rückgängig machen";
    QTest::newRow("fr") << "fr"
                        << "Modifier"
                        << "Rien"
                        << "&Enregistrer"
                        << "Enregistrer les modifications de Sans titre avant de fermer\u00a0?"
                        << QStringList{"Enregistrer", "Ne pas tenir compte", "Annuler"}
                        << "&Annuler Régler les options de démarrage";
    QTest::newRow("es") << "es"
                        << "Cambiar"
                        << "Nada"
                        << "&Guardar"
                        << "¿Guardar los cambios de Sin título antes de cerrar?"
                        << QStringList{"Guardar", "Descartar", "Cancelar"}
                        << "&Deshacer Ajustar las opciones de arranque";
}

void TestTranslation::windowSpeaksTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, change);
    QFETCH(QString, nothing);
    QFETCH(QString, saveCommand);
    QFETCH(QString, question);
    QFETCH(QStringList, buttons);
    QFETCH(QString, undo);

    if (language == QLatin1String("en")) {
        QVERIFY(InstallProgramTranslation(QLocale(QLocale::German)));
        RemoveProgramTranslation();
    } else {
        QVERIFY(InstallProgramTranslation(QLocale(language)));
    }
    std::unique_ptr<TForm1> form = ShowForm();
    QCOMPARE(form->Button1->text(), change);
    QCOMPARE(form->RadioButton6->text(), nothing);
    QCOMPARE(form->RadioButton6->accessibleName(), nothing);
    QCOMPARE(form->Commands->Action(TCommandId::Save)->text(), saveCommand);

    QVERIFY(form->Editor->SetOptions(true, false, false));
    QCOMPARE(form->Commands->Action(TCommandId::Undo)->text(), undo);
    const TQuestionSeen seen = AskToCloseAndCancel(form.get());
    QCOMPARE(seen.Text, question);
    QCOMPARE(seen.Buttons, buttons);
    QVERIFY(form->isVisible()); // cancelled: the window stays
}

void TestTranslation::qtDialogsSpeakTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("lookIn");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("menuFiles");

    QTest::newRow("en") << "en"
                        << "Look in:"
                        << "File name:"
                        << "RBM file (*.rbm)";
    QTest::newRow("de") << "de"
                        << "Suchen in:"
                        << "Dateiname:"
                        << "RBM-Datei (*.rbm)";
    QTest::newRow("fr") << "fr"
                        << "Voir dans :"
                        << "Nom de fichier :"
                        << "Fichier RBM (*.rbm)";
    QTest::newRow("es") << "es"
                        << "Ver en:"
                        << "Nombre de fichero:"
                        << "Archivo RBM (*.rbm)";
}

// The save dialog is Qt's own: its labels come from Qt's translation, its file types from ours.
void TestTranslation::qtDialogsSpeakTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, lookIn);
    QFETCH(QString, fileName);
    QFETCH(QString, menuFiles);

    if (language != QLatin1String("en"))
        QVERIFY(InstallProgramTranslation(QLocale(language)));
    std::unique_ptr<TForm1> form = ShowForm();
    QString lookInSeen, fileNameSeen;
    QStringList typesSeen;
    form->Files->ExecuteSaveDialog = [&](QFileDialog *dialog) {
        if (auto *label = dialog->findChild<QLabel *>(QStringLiteral("lookInLabel")))
            lookInSeen = label->text();
        if (auto *label = dialog->findChild<QLabel *>(QStringLiteral("fileNameLabel")))
            fileNameSeen = label->text();
        typesSeen = dialog->nameFilters();
        return false;
    };
    QTest::mouseClick(form->Button2, Qt::LeftButton);
    QCOMPARE(lookInSeen.remove(u'&'), lookIn);
    QCOMPARE(fileNameSeen.remove(u'&'), fileName);
    QCOMPARE(typesSeen.value(0), menuFiles);
}

void TestTranslation::menuErrorsSpeakTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("message");

    // One byte is counted as one: English has its plural forms too.
    QTest::newRow("en 1") << "en" << 1
                          << "\"m.rbm\" is not a menu file: it has 1 byte, a menu file has 372.";
    QTest::newRow("en 2") << "en" << 2
                          << "\"m.rbm\" is not a menu file: it has 2 bytes, a menu file has 372.";
    QTest::newRow("de 1") << "de" << 1
                          << "„m.rbm“ ist keine Menüdatei: sie hat 1 Byte, eine Menüdatei hat 372.";
    QTest::newRow("de 2")
        << "de" << 2 << "„m.rbm“ ist keine Menüdatei: sie hat 2 Bytes, eine Menüdatei hat 372.";
    QTest::newRow("fr 1") << "fr" << 1
                          << "«\u00a0m.rbm\u00a0» n’est pas un fichier de menu\u00a0: il fait 1 "
                             "octet, un fichier de menu en fait 372.";
    QTest::newRow("es 2")
        << "es" << 2
        << "«m.rbm» no es un archivo de menú: tiene 2 bytes, un archivo de menú tiene 372.";
}

// The reader's refusals reach the window's error box in the user's language.
void TestTranslation::menuErrorsSpeakTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(int, size);
    QFETCH(QString, message);

    QVERIFY(InstallProgramTranslation(QLocale(language)));
    try {
        DecodeBootMenu(QByteArray(size, '\0'), QStringLiteral("m.rbm"));
        QFAIL("a file of the wrong size was read as a menu");
    } catch (const EMenuFormatError &error) {
        QCOMPARE(QString::fromUtf8(error.what()), message);
    }
}

void TestTranslation::slotRefusalsSpeakTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("message");

    // The JSON field names and kind words stay as JSON has them.
    QTest::newRow("en") << "en"
                        << "\"x\" is not a menu description: slot, \"kind\": unknown kind "
                           "\"game\"; known are nothing, fxe, bin, menu, euroFw, pacrom, yafl, "
                           "explorer.";
    QTest::newRow("de") << "de"
                        << "„x“ ist keine Menübeschreibung: Platz, \"kind\": unbekannte Art "
                           "\"game\"; bekannt sind nothing, fxe, bin, menu, euroFw, pacrom, yafl, "
                           "explorer.";
}

// A slot pasted from the clipboard is refused in the user's language.
void TestTranslation::slotRefusalsSpeakTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, message);

    QVERIFY(InstallProgramTranslation(QLocale(language)));
    try {
        SlotFromJson(R"({"kind": "game"})", QStringLiteral("x"));
        QFAIL("a slot of an unknown kind was read");
    } catch (const EMenuFormatError &error) {
        QCOMPARE(QString::fromUtf8(error.what()), message);
    }
}

// A language the program has no translation for: the program's texts stay English.
void TestTranslation::languageWithoutTranslationStaysEnglish()
{
    QVERIFY(!InstallProgramTranslation(QLocale(QLocale::Japanese)));
    std::unique_ptr<TForm1> form = ShowForm();
    QCOMPARE(form->Button1->text(), QStringLiteral("Change"));
    QCOMPARE(form->Button2->text(), QStringLiteral("Save as"));
    QCOMPARE(form->Label1->text(), QStringLiteral("Name :"));
}

void TestTranslation::menusHaveOneMnemonicEach_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("menu");
    for (const char *language : {"en", "de", "fr", "es"}) {
        for (const char *menu : {"commands", "card", "tile", "tile with sub-menu", "swap with"})
            QTest::addRow("%s %s", language, menu) << language << menu;
    }
}

// Every item of the command menu, the card line's menu and a tile's menu has one letter to
// choose it by, in every language, and no two items of a menu share one. Undo and Redo are
// checked while they name a step, as a user sees them after a change.
void TestTranslation::menusHaveOneMnemonicEach()
{
    QFETCH(QString, language);
    QFETCH(QString, menu);
    if (language != QLatin1String("en"))
        QVERIFY(InstallProgramTranslation(QLocale(language)));
    std::unique_ptr<TForm1> form = ShowForm();
    QVERIFY(form->Editor->SetOptions(true, false, false));
    QVERIFY(form->Editor->SetOptions(true, true, false));
    form->Editor->UndoStack()->undo();
    QVERIFY(form->Editor->UndoStack()->canUndo() && form->Editor->UndoStack()->canRedo());

    const QTemporaryDir card;
    QVERIFY(card.isValid());
    QMenu *shown = nullptr;
    if (menu == QLatin1String("commands")) {
        shown = form->Commands->Menu();
    } else if (menu == QLatin1String("card")) {
        shown = form->Commands->CardMenu();
    } else {
        // A sub-menu file on slot 2 offers "Open sub-menu" once the card holds it.
        if (menu == QLatin1String("tile with sub-menu")) {
            QVERIFY(MakeFile(card.filePath(QStringLiteral("sub.rbm"))));
            form->Cards->SetCard(TCard(card.path()));
            QVERIFY(WaitForCardMarks(*form));
            form->Editor->PasteSlot(2, {skMenu, "gp:\\sub.rbm", "SUB"});
        }
        shown = form->Commands->ShowTileMenu(2, form->Image2, form->mapToGlobal(QPoint(5, 5)));
        if (menu == QLatin1String("swap with")) {
            for (QAction *item : Items(shown)) {
                if (item->menu())
                    shown = item->menu();
            }
            QVERIFY(shown->objectName() != QLatin1String("TileMenu"));
        }
    }
    QVERIFY(shown);
    const QList<QAction *> items = Items(shown);
    QVERIFY(items.size() >= 4);
    if (menu == QLatin1String("tile with sub-menu"))
        QCOMPARE(items.size(), 6);
    QString seen;
    for (const QAction *item : items) {
        const QString letters = Mnemonics(item->text());
        QVERIFY2(
            letters.size() == 1,
            qPrintable(
                QStringLiteral("\"%1\" has %2 mnemonics").arg(item->text()).arg(letters.size())));
        QVERIFY2(!seen.contains(letters),
                 qPrintable(QStringLiteral("\"%1\" repeats the mnemonic %2 in \"%3\"")
                                .arg(item->text(), letters, [&] {
                                    QStringList texts;
                                    for (const QAction *other : items)
                                        texts << other->text();
                                    return texts.join(QStringLiteral(" | "));
                                }())));
        seen += letters;
    }
    shown->close();
}

void TestTranslation::saveAsButtonReadsAsSaveAs_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("caption");

    // The button is narrower than the words in three languages: their usual short forms.
    QTest::newRow("en") << "en"
                        << "Save as";
    QTest::newRow("de") << "de"
                        << "Speich. unter";
    QTest::newRow("fr") << "fr"
                        << "Enreg. sous";
    QTest::newRow("es") << "es"
                        << "Guard. como";
}

// The button says what the command menu calls Save as, word for word or each word shortened
// with a full stop, and never reads as Save; whether the caption fits its button is measured
// with the others (tst_fonts).
void TestTranslation::saveAsButtonReadsAsSaveAs()
{
    QFETCH(QString, language);
    QFETCH(QString, caption);
    if (language != QLatin1String("en"))
        QVERIFY(InstallProgramTranslation(QLocale(language)));
    std::unique_ptr<TForm1> form = ShowForm();
    const auto words = [](QString text) {
        return text.remove(u'&').remove(u'…').simplified().split(u' ');
    };
    QCOMPARE(form->Button2->text(), caption);
    const QStringList button = words(form->Button2->text());
    const QStringList saveAs = words(form->Commands->Action(TCommandId::SaveAs)->text());
    QCOMPARE(button.size(), saveAs.size());
    for (qsizetype i = 0; i < button.size(); ++i) {
        QString word = button.at(i);
        const bool shortened = word.endsWith(u'.');
        if (shortened)
            word.chop(1);
        QVERIFY2(shortened ? saveAs.at(i).startsWith(word) : saveAs.at(i) == word,
                 qPrintable(button.at(i) + QStringLiteral(" / ") + saveAs.at(i)));
    }
    QVERIFY(button != words(form->Commands->Action(TCommandId::Save)->text()));
}

void TestTranslation::percentSignsInFileNamesStay_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("marker");
    QTest::addColumn<QString>("before");  // the message up to the file's name
    QTest::addColumn<QString>("between"); // from the name to the system's reason
    QTest::addColumn<QString>("after");
    for (const char *marker : {"%1", "%2", "%3", "%n", "%%", "%L1"}) {
        QTest::addRow("en %s", marker) << "en" << marker << "Cannot save \""
                                       << "\": "
                                       << " (error 13).";
        QTest::addRow("de %s", marker) << "de" << marker << "„"
                                       << "“ kann nicht gespeichert werden: "
                                       << " (Fehler 13).";
    }
}

// A read-only menu file whose name holds what looks like a place for an argument: the window's
// error box shows the name, the reason and the error number each once and as they are.
void TestTranslation::percentSignsInFileNamesStay()
{
    QFETCH(QString, language);
    QFETCH(QString, marker);
    QFETCH(QString, before);
    QFETCH(QString, between);
    QFETCH(QString, after);
    if (language == QStringLiteral("en"))
        RemoveProgramTranslation();
    else
        QVERIFY(InstallProgramTranslation(QLocale(language)));
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("ro") + marker + QStringLiteral(".rbm"));
    WriteBootMenu(TBootMenu(), file);
    QVERIFY(QFile::setPermissions(file, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    std::unique_ptr<TForm1> form = ShowForm();
    form->Editor->Open(file);
    QVERIFY(form->Editor->SetOptions(true, false, false));

    const QList<TSeenBox> boxes =
        WatchMessageBoxes([&] { QTest::keyClick(form.get(), Qt::Key_S, Qt::ControlModifier); });
    QCOMPARE(boxes.size(), 1);
    const QString reason = QString::fromLocal8Bit(std::strerror(EACCES));
    QCOMPARE(boxes[0].Text, before + file + between + reason + after);
    QCOMPARE(boxes[0].Shown, boxes[0].Text);
}

int main(int argc, char *argv[])
{
    TApplication app(argc, argv);
    TestTranslation test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_translation.moc"
