<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>EInOutError</name>
    <message>
        <source>Cannot save &quot;%1&quot;: %2 (error %3).</source>
        <translation>„%1“ kann nicht gespeichert werden: %2 (Fehler %3).</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: %2 (error %3).</source>
        <translation>„%1“ kann nicht geöffnet werden: %2 (Fehler %3).</translation>
    </message>
</context>
<context>
    <name>EMenuFormatError</name>
    <message>
        <source>&quot;%1&quot; is not a menu file: %2.</source>
        <translation>„%1“ ist keine Menüdatei: %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a menu description: %2.</source>
        <translation>„%1“ ist keine Menübeschreibung: %2.</translation>
    </message>
</context>
<context>
    <name>SlotClipboard</name>
    <message>
        <source>the clipboard</source>
        <translation>Die Zwischenablage</translation>
    </message>
    <message>
        <source>it holds %1 bytes, more than the %2 that a slot can take</source>
        <translation>sie enthält %1 Bytes, mehr als die %2, die ein Platz aufnehmen kann</translation>
    </message>
</context>
<context>
    <name>SlotText</name>
    <message>
        <source>Nothing</source>
        <translation>Nichts</translation>
    </message>
    <message>
        <source>Euro Fw</source>
        <translation>Euro Fw</translation>
    </message>
    <message>
        <source>Pacrom</source>
        <translation>Pacrom</translation>
    </message>
    <message>
        <source>Yafl / Wind-ups</source>
        <translation>Yafl / Wind-ups</translation>
    </message>
    <message>
        <source>Explorer</source>
        <translation>Explorer</translation>
    </message>
    <message>
        <source>centre</source>
        <translation>Mitte</translation>
    </message>
    <message>
        <source>top</source>
        <translation>oben</translation>
    </message>
    <message>
        <source>upper left</source>
        <translation>oben links</translation>
    </message>
    <message>
        <source>left</source>
        <translation>links</translation>
    </message>
    <message>
        <source>lower left</source>
        <translation>unten links</translation>
    </message>
    <message>
        <source>bottom</source>
        <translation>unten</translation>
    </message>
    <message>
        <source>lower right</source>
        <translation>unten rechts</translation>
    </message>
    <message>
        <source>right</source>
        <translation>rechts</translation>
    </message>
    <message>
        <source>upper right</source>
        <translation>oben rechts</translation>
    </message>
    <message>
        <source>Slot %1, %2: %3</source>
        <translation>Platz %1, %2: %3</translation>
    </message>
    <message>
        <source>Slot %1, %2: %3 from %4</source>
        <translation>Platz %1, %2: %3 aus %4</translation>
    </message>
    <message>
        <source>Slot %1, %2: %3 from %4, named %5</source>
        <translation>Platz %1, %2: %3 aus %4, Name %5</translation>
    </message>
</context>
<context>
    <name>TBoundedRead</name>
    <message>
        <source>not a regular file</source>
        <translation>keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2.</source>
        <translation>„%1“ kann nicht gelesen werden: %2.</translation>
    </message>
</context>
<context>
    <name>TCard</name>
    <message>
        <source>No folder stands for the card.</source>
        <translation>Kein Ordner steht für die Karte.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; does not exist.</source>
        <translation>„%1“ existiert nicht.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not on the card in &quot;%2&quot;.</source>
        <translation>„%1“ liegt nicht auf der Karte in „%2“.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder; a slot boots a file.</source>
        <translation>„%1“ ist ein Ordner; ein Platz startet eine Datei.</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; holds a backslash, which separates folders on the card.</source>
        <translation>Der Name „%1“ enthält einen Backslash, der auf der Karte Ordner trennt.</translation>
    </message>
    <message>
        <source>The path %1 holds the character &quot;%2&quot; (U+%3), which a menu file cannot hold.</source>
        <translation>Der Pfad %1 enthält das Zeichen „%2“ (U+%3), das eine Menüdatei nicht speichern kann.</translation>
    </message>
    <message numerus="yes">
        <source>The path %1 has %n characters; a slot holds at most %2.</source>
        <translation>
            <numerusform>Der Pfad %1 hat %n Zeichen; ein Platz fasst höchstens %2.</numerusform>
            <numerusform>Der Pfad %1 hat %n Zeichen; ein Platz fasst höchstens %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>present on the card</source>
        <translation>auf der Karte vorhanden</translation>
    </message>
    <message>
        <source>missing on the card</source>
        <translation>fehlt auf der Karte</translation>
    </message>
    <message>
        <source>a folder on the card, not a file</source>
        <translation>ein Ordner auf der Karte, keine Datei</translation>
    </message>
    <message>
        <source>not on the card: it does not begin with gp:\</source>
        <translation>nicht auf der Karte: beginnt nicht mit gp:\</translation>
    </message>
    <message>
        <source>gp:\ stands for %1</source>
        <translation>gp:\ steht für %1</translation>
    </message>
    <message>
        <source>Present on the card as %1.</source>
        <translation>Auf der Karte vorhanden als %1.</translation>
    </message>
    <message>
        <source>%1 %2.</source>
        <comment>a target&apos;s state, then the card&apos;s folder</comment>
        <translation>%1 %2.</translation>
    </message>
    <message>
        <source>not a regular file on the card but a pipe, a device or a socket</source>
        <translation>keine gewöhnliche Datei auf der Karte, sondern eine Pipe, ein Gerät oder ein Socket</translation>
    </message>
    <message>
        <source>on the card but cannot be read</source>
        <translation>auf der Karte, aber nicht lesbar</translation>
    </message>
</context>
<context>
    <name>TCardCheck</name>
    <message>
        <source>%1, from slot %2 of %3</source>
        <comment>a sub-menu&apos;s path on the card, the slot and the menu file that lead to it</comment>
        <translation>%1, aus Platz %2 von %3</translation>
    </message>
    <message>
        <source>slot %1, %2: %3 is missing on the card</source>
        <translation>Platz %1, %2: %3 fehlt auf der Karte</translation>
    </message>
    <message>
        <source>slot %1, %2: %3 is a folder on the card, not a file</source>
        <translation>Platz %1, %2: %3 ist auf der Karte ein Ordner, keine Datei</translation>
    </message>
    <message>
        <source>slot %1, %2: %3 is not on the card: it does not begin with gp:\</source>
        <translation>Platz %1, %2: %3 liegt nicht auf der Karte, denn es beginnt nicht mit gp:\</translation>
    </message>
    <message>
        <source>slot %1, %2: %3 is not a regular file on the card but a pipe, a device or a socket</source>
        <translation>Platz %1, %2: %3 ist auf der Karte keine gewöhnliche Datei, sondern eine Pipe, ein Gerät oder ein Socket</translation>
    </message>
    <message>
        <source>slot %1, %2: %3 is on the card but cannot be read</source>
        <translation>Platz %1, %2: %3 ist auf der Karte, lässt sich aber nicht lesen</translation>
    </message>
    <message>
        <source>background: %1 is missing on the card</source>
        <translation>Hintergrund: %1 fehlt auf der Karte</translation>
    </message>
    <message>
        <source>background: %1 is a folder on the card, not a file</source>
        <translation>Hintergrund: %1 ist auf der Karte ein Ordner, keine Datei</translation>
    </message>
    <message>
        <source>background: %1 is not a regular file on the card but a pipe, a device or a socket</source>
        <translation>Hintergrund: %1 ist auf der Karte keine gewöhnliche Datei, sondern eine Pipe, ein Gerät oder ein Socket</translation>
    </message>
    <message>
        <source>background: %1 is on the card but cannot be read</source>
        <translation>Hintergrund: %1 ist auf der Karte, lässt sich aber nicht lesen</translation>
    </message>
    <message>
        <source>slot %1, %2: %3 links back to %4, which was already checked</source>
        <translation>Platz %1, %2: %3 führt zurück zu %4, das schon geprüft wurde</translation>
    </message>
    <message>
        <source>slot %1, %2: the path is empty, so it names nothing on the card</source>
        <translation>Platz %1, %2: Der Pfad ist leer und benennt daher nichts auf der Karte</translation>
    </message>
</context>
<context>
    <name>TCardCheckWindow</name>
    <message>
        <source>Check card</source>
        <translation>Karte prüfen</translation>
    </message>
    <message>
        <source>Card report</source>
        <translation>Bericht zur Karte</translation>
    </message>
    <message>
        <source>The card is not mounted, so nothing on it can be checked. %1.</source>
        <translation>Die Karte ist nicht eingehängt, daher kann nichts auf ihr geprüft werden. %1.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Anhalten</translation>
    </message>
    <message numerus="yes">
        <source>Checking %1 and the menus below it on the card: %Ln menu(s) checked…</source>
        <translation>
            <numerusform>%1 und die Menüs darunter werden auf der Karte geprüft: %Ln Menü geprüft …</numerusform>
            <numerusform>%1 und die Menüs darunter werden auf der Karte geprüft: %Ln Menüs geprüft …</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped after %Ln menu(s); the menus below them were not all checked.</source>
        <translation>
            <numerusform>Nach %Ln Menü angehalten; die Menüs darunter wurden nicht alle geprüft.</numerusform>
            <numerusform>Nach %Ln Menüs angehalten; die Menüs darunter wurden nicht alle geprüft.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>No problems found in %Ln menu(s).</source>
        <translation>
            <numerusform>Keine Probleme in %Ln Menü gefunden.</numerusform>
            <numerusform>Keine Probleme in %Ln Menüs gefunden.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Problems found in %1 of %Ln menu(s).</source>
        <translation>
            <numerusform>Probleme in %1 von %Ln Menü gefunden.</numerusform>
            <numerusform>Probleme in %1 von %Ln Menüs gefunden.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 Activate an entry to open its menu.</source>
        <comment>the check&apos;s summary, then a hint</comment>
        <translation>%1 Aktivieren Sie einen Eintrag, um sein Menü zu öffnen.</translation>
    </message>
</context>
<context>
    <name>TCardCopies</name>
    <message>
        <source>unknown</source>
        <translation>unbekannt</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made on the card.</source>
        <translation>Der Ordner %1 kann auf der Karte nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Copying %1 onto the card
%2 of %3, %4/s</source>
        <translation>%1 wird auf die Karte kopiert
%2 von %3, %4/s</translation>
    </message>
    <message>
        <source>No name for %1 fits into %2: a slot&apos;s path holds at most %3 characters.</source>
        <translation>Kein Name für %1 passt in %2: Der Pfad eines Eintrags fasst höchstens %3 Zeichen.</translation>
    </message>
    <message>
        <source>%1 is not copied onto the card. %2</source>
        <translation>%1 wird nicht auf die Karte kopiert. %2</translation>
    </message>
    <message>
        <source>It is named %1 on the card. %2</source>
        <translation>Auf der Karte heißt sie %1. %2</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Choose &amp;folder…</source>
        <translation>&amp;Ordner wählen…</translation>
    </message>
    <message>
        <source>%1 is on the card already, with other content. Replace it with %2?</source>
        <translation>%1 ist schon auf der Karte, mit anderem Inhalt. Durch %2 ersetzen?</translation>
    </message>
    <message>
        <source>Keeping both names the copy %1.</source>
        <translation>Wenn beide bleiben, heißt die Kopie %1.</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Ersetzen</translation>
    </message>
    <message>
        <source>&amp;Keep both</source>
        <translation>&amp;Beide behalten</translation>
    </message>
    <message>
        <source>The folder on the card to copy into</source>
        <translation>Der Ordner auf der Karte, in den kopiert wird</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a folder on the card that a slot&apos;s path can name.</source>
        <translation>„%1“ ist kein Ordner auf der Karte, den der Pfad eines Eintrags nennen kann.</translation>
    </message>
    <message>
        <source>Copy %1 (%2) onto the card %3 into %4?
%5 free on the card.</source>
        <translation>%1 (%2) auf die Karte %3 nach %4 kopieren?
%5 frei auf der Karte.</translation>
    </message>
    <message>
        <source>The card is not mounted at %1: nothing is copied onto it. Put the card back and try again.</source>
        <translation>Die Karte ist nicht unter %1 eingehängt: Es wird nichts darauf kopiert. Stecken Sie die Karte wieder ein und versuchen Sie es erneut.</translation>
    </message>
</context>
<context>
    <name>TCardCopy</name>
    <message numerus="yes">
        <source>With &quot;%1&quot; the path would be longer than the %n characters that a slot holds.</source>
        <translation>
            <numerusform>Mit „%1“ wäre der Pfad länger als das %n Zeichen, das ein Eintrag fasst.</numerusform>
            <numerusform>Mit „%1“ wäre der Pfad länger als die %n Zeichen, die ein Eintrag fasst.</numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2.</source>
        <translation>„%1“ kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>Cannot copy onto the card as &quot;%1&quot;: %2.</source>
        <translation>Kopieren auf die Karte als „%1“ nicht möglich: %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds characters that a FAT card or a menu file cannot hold.</source>
        <translation>„%1“ enthält Zeichen, die eine FAT-Karte oder eine Menüdatei nicht aufnehmen kann.</translation>
    </message>
    <message>
        <source>Needs %1, the card has %2 free.</source>
        <translation>Benötigt %1, die Karte hat %2 frei.</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>keine gewöhnliche Datei</translation>
    </message>
</context>
<context>
    <name>TCardEject</name>
    <message>
        <source>Finishing writes…</source>
        <translation>Schreibvorgänge werden abgeschlossen…</translation>
    </message>
    <message>
        <source>%1 cannot be ejected here: %2.</source>
        <translation>%1 kann hier nicht ausgeworfen werden: %2.</translation>
    </message>
    <message>
        <source>it is a FUSE mount of another user, which only that user can end</source>
        <translation>es ist eine FUSE-Einbindung eines anderen Benutzers, die nur dieser beenden kann</translation>
    </message>
    <message>
        <source>its file system (%1) is neither on a device that UDisks2 manages nor a FUSE mount of yours, so only the system&apos;s administrator can unmount it</source>
        <translation>ihr Dateisystem (%1) liegt weder auf einem Gerät, das UDisks2 verwaltet, noch ist es eine FUSE-Einbindung von Ihnen, daher kann nur der Systemverwalter es aushängen</translation>
    </message>
    <message>
        <source>Save changes to %1 before ejecting the card?</source>
        <translation>Änderungen an %1 vor dem Auswerfen der Karte speichern?</translation>
    </message>
    <message>
        <source>the card did not take every write (%1)</source>
        <translation>die Karte hat nicht alle Schreibvorgänge angenommen (%1)</translation>
    </message>
    <message>
        <source>%1 can now be removed safely.</source>
        <translation>%1 kann jetzt sicher entfernt werden.</translation>
    </message>
    <message>
        <source>%1 was unmounted, but its drive could not be powered off: %2</source>
        <translation>%1 wurde ausgehängt, aber ihr Laufwerk konnte nicht ausgeschaltet werden: %2</translation>
    </message>
    <message>
        <source>%1 could not be ejected: %2</source>
        <translation>%1 konnte nicht ausgeworfen werden: %2</translation>
    </message>
    <message>
        <source>%1 is still in use and was not ejected, though no program that this user may look at holds a file open on it. Close whatever uses it, then eject the card again.</source>
        <translation>%1 wird noch verwendet und wurde nicht ausgeworfen, obwohl kein Programm, das dieser Benutzer einsehen darf, eine Datei darauf geöffnet hält. Beenden Sie, was sie verwendet, und werfen Sie die Karte dann erneut aus.</translation>
    </message>
    <message>
        <source>%1 (process %2)</source>
        <translation>%1 (Prozess %2)</translation>
    </message>
    <message>
        <source>%1 is still in use and was not ejected. These programs hold files open on it:
%2
Close the files or the programs, then eject the card again.</source>
        <translation>%1 wird noch verwendet und wurde nicht ausgeworfen. Diese Programme halten Dateien darauf geöffnet:
%2
Schließen Sie die Dateien oder die Programme und werfen Sie die Karte dann erneut aus.</translation>
    </message>
</context>
<context>
    <name>TCardLine</name>
    <message>
        <source>No card</source>
        <translation>Keine Karte</translation>
    </message>
    <message>
        <source>Card without a label:</source>
        <translation>Karte ohne Bezeichnung:</translation>
    </message>
    <message>
        <source>Card %1:</source>
        <translation>Karte %1:</translation>
    </message>
    <message>
        <source>Card in use</source>
        <translation>Verwendete Karte</translation>
    </message>
    <message>
        <source>gp:\ stands for %1</source>
        <translation>gp:\ steht für %1</translation>
    </message>
    <message>
        <source>No folder stands for the card (gp:\) yet.</source>
        <translation>Noch steht kein Ordner für die Karte (gp:\).</translation>
    </message>
    <message>
        <source>Card not mounted:</source>
        <translation>Karte nicht eingehängt:</translation>
    </message>
    <message>
        <source>Card %1 not mounted:</source>
        <translation>Karte %1 nicht eingehängt:</translation>
    </message>
    <message>
        <source>Card, label unknown:</source>
        <translation>Karte, Bezeichnung unbekannt:</translation>
    </message>
    <message>
        <source>The card is not mounted.</source>
        <translation>Die Karte ist nicht eingehängt.</translation>
    </message>
    <message>
        <source>%1 free of %2</source>
        <translation>%1 von %2 frei</translation>
    </message>
    <message>
        <source>Card not responding:</source>
        <translation>Karte antwortet nicht:</translation>
    </message>
    <message>
        <source>Card %1 not responding:</source>
        <translation>Karte %1 antwortet nicht:</translation>
    </message>
    <message>
        <source>The card&apos;s file system does not answer; the card is looked at again once it does.</source>
        <translation>Das Dateisystem der Karte antwortet nicht; die Karte wird erneut geprüft, sobald es wieder antwortet.</translation>
    </message>
</context>
<context>
    <name>TCardPicker</name>
    <message>
        <source>Choose on the card</source>
        <translation>Auf der Karte auswählen</translation>
    </message>
    <message>
        <source>Choose the %1 on the card (%2)</source>
        <translation>%1 auf der Karte auswählen (%2)</translation>
    </message>
    <message>
        <source>Choose the %1 on the card (asks first for the card&apos;s folder)</source>
        <translation>%1 auf der Karte auswählen (fragt zuerst nach dem Ordner der Karte)</translation>
    </message>
    <message>
        <source>The folder of the card (gp:\)</source>
        <translation>Der Ordner der Karte (gp:\)</translation>
    </message>
    <message>
        <source>Menu files</source>
        <translation>Menüdateien</translation>
    </message>
    <message>
        <source>%1 files</source>
        <translation>%1-Dateien</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Choose the BIN file on the card</source>
        <translation>BIN-Datei auf der Karte auswählen</translation>
    </message>
    <message>
        <source>Choose the menu file on the card</source>
        <translation>Menüdatei auf der Karte auswählen</translation>
    </message>
    <message>
        <source>Choose the FXE file on the card</source>
        <translation>FXE-Datei auf der Karte auswählen</translation>
    </message>
</context>
<context>
    <name>TCardSession</name>
    <message>
        <source>The check follows a menu file and the menus below it on the card. Open or save a menu first.</source>
        <translation>Die Prüfung folgt einer Menüdatei und den Menüs darunter auf der Karte. Öffnen oder speichern Sie zuerst ein Menü.</translation>
    </message>
    <message>
        <source>gp:\gpetc\boot.gif is %1. %2.</source>
        <translation>gp:\gpetc\boot.gif: %1. %2.</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 unter %2</translation>
    </message>
    <message>
        <source>No other card found</source>
        <translation>Keine andere Karte gefunden</translation>
    </message>
    <message>
        <source>The card is not mounted. %1.</source>
        <translation>Die Karte ist nicht eingehängt. %1.</translation>
    </message>
    <message>
        <source>in &quot;%1&quot;</source>
        <translation>in „%1“</translation>
    </message>
    <message>
        <source>Nothing was done: the card %1 does not answer, as the disk or server that holds it has stopped responding. Try again once the card line no longer says that it is not responding.</source>
        <translation>Es wurde nichts getan: Die Karte %1 antwortet nicht, denn der Datenträger oder Server, auf dem sie liegt, reagiert nicht mehr. Versuchen Sie es erneut, sobald die Kartenzeile nicht mehr meldet, dass sie nicht antwortet.</translation>
    </message>
</context>
<context>
    <name>TCommands</name>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>Ö&amp;ffnen…</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>&amp;Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save &amp;as…</source>
        <translation>Speichern &amp;unter…</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>Re&amp;do</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>A&amp;bout ZIR eruvu</source>
        <translation>&amp;Über ZIR eruvu</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Befehle</translation>
    </message>
    <message>
        <source>Select slot</source>
        <translation>Platz auswählen</translation>
    </message>
    <message>
        <source>Slot menu</source>
        <translation>Menü des Platzes</translation>
    </message>
    <message>
        <source>Choose Explorer</source>
        <translation>Explorer wählen</translation>
    </message>
    <message>
        <source> or </source>
        <translation> oder </translation>
    </message>
    <message>
        <source>Set &amp;card folder…</source>
        <translation>&amp;Kartenordner festlegen…</translation>
    </message>
    <message>
        <source>&amp;Forget card</source>
        <translation>Karte ver&amp;gessen</translation>
    </message>
    <message>
        <source>Chec&amp;k card…</source>
        <translation>Karte &amp;prüfen…</translation>
    </message>
    <message>
        <source>Choose on the card</source>
        <translation>Auf der Karte auswählen</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>a command and its keys</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <comment>the step undone</comment>
        <translation>%1 &amp;rückgängig machen</translation>
    </message>
    <message>
        <source>Re&amp;do %1</source>
        <comment>the step redone</comment>
        <translation>%1 &amp;wiederherstellen</translation>
    </message>
    <message>
        <source>Us&amp;e card found</source>
        <translation>Gefundene Karte &amp;verwenden</translation>
    </message>
    <message>
        <source>E&amp;ject card</source>
        <translation>Karte &amp;auswerfen</translation>
    </message>
    <message>
        <source>&amp;Pick up</source>
        <translation>&amp;Aufnehmen</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>P&amp;aste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>&amp;Leeren</translation>
    </message>
    <message>
        <source>&amp;Swap with</source>
        <translation>&amp;Tauschen mit</translation>
    </message>
    <message>
        <source>&amp;Open sub-menu</source>
        <translation>&amp;Untermenü öffnen</translation>
    </message>
    <message>
        <source>&amp;%1 %2</source>
        <comment>a slot&apos;s number, its mnemonic, and place</comment>
        <translation>&amp;%1 %2</translation>
    </message>
    <message>
        <source>&amp;Manual</source>
        <translation>&amp;Handbuch</translation>
    </message>
</context>
<context>
    <name>TFileAttributes</name>
    <message>
        <source>the new file&apos;s extended attributes cannot be listed</source>
        <translation>die erweiterten Attribute der neuen Datei können nicht aufgelistet werden</translation>
    </message>
    <message>
        <source>the extended attribute %1 cannot be kept</source>
        <translation>das erweiterte Attribut %1 kann nicht erhalten werden</translation>
    </message>
    <message>
        <source>the extended attribute %1, which the file did not have, cannot be removed</source>
        <translation>das erweiterte Attribut %1, das die Datei nicht hatte, kann nicht entfernt werden</translation>
    </message>
    <message>
        <source>the new file&apos;s flags cannot be read</source>
        <translation>die Dateiflags der neuen Datei können nicht gelesen werden</translation>
    </message>
    <message>
        <source>the file&apos;s flags cannot be kept</source>
        <translation>die Dateiflags der Datei können nicht erhalten werden</translation>
    </message>
    <message>
        <source>the file&apos;s extended attributes cannot be listed</source>
        <translation>die erweiterten Attribute der Datei können nicht aufgelistet werden</translation>
    </message>
    <message>
        <source>the extended attribute %1 cannot be read</source>
        <translation>das erweiterte Attribut %1 kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>the file&apos;s flags cannot be read</source>
        <translation>die Dateiflags der Datei können nicht gelesen werden</translation>
    </message>
</context>
<context>
    <name>TFileName</name>
    <message>
        <source>the name holds a zero character, which no file name can hold</source>
        <translation>der Name enthält ein Nullzeichen, das kein Dateiname enthalten kann</translation>
    </message>
    <message>
        <source>the name holds U+FFFD, which stands in for characters that were lost on the way, so it may not name the file that was meant</source>
        <translation>der Name enthält U+FFFD, das für unterwegs verlorene Zeichen steht, und benennt daher womöglich nicht die gemeinte Datei</translation>
    </message>
    <message>
        <source>the name holds a lone surrogate, which stands for no character and no byte of a file name</source>
        <translation>der Name enthält ein einzelnes Surrogat, das für kein Zeichen und kein Byte eines Dateinamens steht</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message numerus="yes">
        <source>Only %n characters fit: menu files hold a path of at most %n characters</source>
        <translation>
            <numerusform>Nur %n Zeichen passen: Menüdateien speichern einen Pfad von höchstens %n Zeichen</numerusform>
            <numerusform>Nur %n Zeichen passen: Menüdateien speichern einen Pfad von höchstens %n Zeichen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Only %n characters fit: menu files hold a name of at most %n characters</source>
        <translation>
            <numerusform>Nur %n Zeichen passen: Menüdateien speichern einen Namen von höchstens %n Zeichen</numerusform>
            <numerusform>Nur %n Zeichen passen: Menüdateien speichern einen Namen von höchstens %n Zeichen</numerusform>
        </translation>
    </message>
    <message>
        <source>FXE from</source>
        <translation>FXE aus</translation>
    </message>
    <message>
        <source>BIN from</source>
        <translation>BIN aus</translation>
    </message>
    <message>
        <source>Euro Fw</source>
        <translation>Euro Fw</translation>
    </message>
    <message>
        <source>Pacrom</source>
        <translation>Pacrom</translation>
    </message>
    <message>
        <source>Yafl / Wind-ups</source>
        <translation>Yafl / Wind-ups</translation>
    </message>
    <message>
        <source>Nothing</source>
        <translation>Nichts</translation>
    </message>
    <message>
        <source>Explorer</source>
        <translation>Explorer</translation>
    </message>
    <message>
        <source>RBM from</source>
        <translation>RBM aus</translation>
    </message>
    <message>
        <source>Load icons from FXEs</source>
        <translation>Icons aus FXEs laden</translation>
    </message>
    <message>
        <source>Name :</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>General options</source>
        <translation>Allgemeine Optionen</translation>
    </message>
    <message>
        <source>Load gp:\gpetc\boot.gif as background</source>
        <translation>gp:\gpetc\boot.gif als Hintergrund</translation>
    </message>
    <message>
        <source>Initialize the SMC on boot (slow down the boot)</source>
        <translation>SMC beim Start initialisieren (langsamer)</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Speich. unter</translation>
    </message>
    <message>
        <source>About ZIR eruvu</source>
        <translation>Über ZIR eruvu</translation>
    </message>
    <message>
        <source>ZIR eruvu %1
%2

(c) 2026 ZIR team
www.example.org</source>
        <translation>ZIR eruvu %1
%2

(c) 2026 ZIR-Team
www.example.org</translation>
    </message>
    <message>
        <source>Designs the nine-entry boot menu of a handheld game console.</source>
        <translation>Gestaltet das Startmenü mit neun Einträgen einer Handheld-Spielkonsole.</translation>
    </message>
    <message>
        <source>Empty tile</source>
        <translation>Leere Kachel</translation>
    </message>
    <message>
        <source>Save changes to %1 before closing?</source>
        <translation>Änderungen an %1 vor dem Schließen speichern?</translation>
    </message>
</context>
<context>
    <name>TFreeSpace</name>
    <message numerus="yes">
        <source>%n bytes</source>
        <translation>
            <numerusform>%n Byte</numerusform>
            <numerusform>%n Bytes</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: the card is full</source>
        <translation>%1: die Karte ist voll</translation>
    </message>
    <message>
        <source>%1: the disk is full</source>
        <translation>%1: der Datenträger ist voll</translation>
    </message>
    <message>
        <source>%1: the card is full; %2 free</source>
        <translation>%1: die Karte ist voll; %2 frei</translation>
    </message>
    <message>
        <source>%1: the disk is full; %2 free</source>
        <translation>%1: der Datenträger ist voll; %2 frei</translation>
    </message>
</context>
<context>
    <name>TFuseUnmount</name>
    <message>
        <source>neither fusermount3 nor fusermount is installed</source>
        <translation>weder fusermount3 noch fusermount ist installiert</translation>
    </message>
</context>
<context>
    <name>TKindChoice</name>
    <message>
        <source>%1 path</source>
        <translation>%1-Pfad</translation>
    </message>
    <message>
        <source>%1 name</source>
        <translation>%1-Name</translation>
    </message>
</context>
<context>
    <name>TManualWindow</name>
    <message>
        <source>ZIR eruvu manual</source>
        <translation>Handbuch zu ZIR eruvu</translation>
    </message>
    <message>
        <source>The manual was not found. It is looked for as:

%1

The manual pages tell the essentials: man zir-eruvu, man rbmtool.</source>
        <translation>Das Handbuch wurde nicht gefunden. Es wird gesucht als:

%1

Das Wichtigste steht in den Handbuchseiten: man zir-eruvu, man rbmtool.</translation>
    </message>
</context>
<context>
    <name>TMenuEditor</name>
    <message>
        <source>Change slot %1</source>
        <translation>Platz %1 ändern</translation>
    </message>
    <message>
        <source>Set the boot options</source>
        <translation>Startoptionen setzen</translation>
    </message>
    <message>
        <source>Swap slots %1 and %2</source>
        <translation>Plätze %1 und %2 tauschen</translation>
    </message>
    <message>
        <source>Copy slot %1 to slot %2</source>
        <translation>Platz %1 nach Platz %2 kopieren</translation>
    </message>
    <message>
        <source>Paste into slot %1</source>
        <translation>In Platz %1 einfügen</translation>
    </message>
    <message>
        <source>Clear slot %1</source>
        <translation>Platz %1 leeren</translation>
    </message>
    <message numerus="yes">
        <source>Drop %n file(s) on slot %1</source>
        <translation>
            <numerusform>%n Datei auf Platz %1 ablegen</numerusform>
            <numerusform>%n Dateien auf Platz %1 ablegen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Drop %n file(s) on slot %1 (the file stays on the card)</source>
        <translation>
            <numerusform>%n Datei auf Eintrag %1 ablegen (die Datei bleibt auf der Karte)</numerusform>
            <numerusform>%n Dateien auf Eintrag %1 ablegen (die Dateien bleiben auf der Karte)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TMenuFile</name>
    <message>
        <source>%1: &quot;%2&quot; is a symbolic link of user %3 in the shared folder &quot;%4&quot;, which everyone may write to; such a link is followed only when it is yours or the folder owner&apos;s</source>
        <translation>%1: „%2“ ist eine symbolische Verknüpfung von Benutzer %3 im gemeinsamen Ordner „%4“, in den alle schreiben dürfen; einer solchen Verknüpfung wird nur gefolgt, wenn sie Ihnen oder dem Besitzer des Ordners gehört</translation>
    </message>
    <message>
        <source>%1: the name is a symbolic link to &quot;%2&quot;, which does not exist, and a save creates no file through a link</source>
        <translation>%1: der Name ist eine symbolische Verknüpfung auf „%2“, das nicht existiert, und Speichern legt keine Datei über eine Verknüpfung an</translation>
    </message>
    <message>
        <source>not a regular file; only a file is replaced</source>
        <translation>keine gewöhnliche Datei; ersetzt wird nur eine Datei</translation>
    </message>
    <message numerus="yes">
        <source>the file has %n names (hard links), and saving would part them</source>
        <translation>
            <numerusform>die Datei hat %n Namen (harte Verknüpfungen), und Speichern würde sie trennen</numerusform>
            <numerusform>die Datei hat %n Namen (harte Verknüpfungen), und Speichern würde sie trennen</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: the folder &quot;%2&quot; is append-only, so no file in it can be replaced</source>
        <translation>%1: in den Ordner „%2“ kann nur angehängt werden, daher lässt sich keine Datei darin ersetzen</translation>
    </message>
    <message>
        <source>%1: the folder &quot;%2&quot; does not let you create files in it</source>
        <translation>%1: im Ordner „%2“ dürfen Sie keine Dateien anlegen</translation>
    </message>
    <message>
        <source>%1: the file belongs to user %2 and group %3, and a new file of yours cannot keep them</source>
        <translation>%1: die Datei gehört Benutzer %2 und Gruppe %3, und eine neue Datei von Ihnen kann diese nicht behalten</translation>
    </message>
    <message>
        <source>%1: the file&apos;s permissions %2 cannot be kept</source>
        <translation>%1: die Zugriffsrechte %2 der Datei können nicht erhalten werden</translation>
    </message>
    <message>
        <source>%1; the temporary file &quot;%2&quot; is left over and could not be removed (%3)</source>
        <translation>%1; die temporäre Datei „%2“ ist übrig geblieben und konnte nicht entfernt werden (%3)</translation>
    </message>
</context>
<context>
    <name>TMenuFileLock</name>
    <message numerus="yes">
        <source>another program has been changing this menu file for %n second(s) and has not finished; nothing was saved, try again</source>
        <translation>
            <numerusform>ein anderes Programm ändert diese Menüdatei seit %n Sekunde und ist noch nicht fertig; nichts wurde gespeichert, bitte erneut versuchen</numerusform>
            <numerusform>ein anderes Programm ändert diese Menüdatei seit %n Sekunden und ist noch nicht fertig; nichts wurde gespeichert, bitte erneut versuchen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TMenuFiles</name>
    <message>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <source>Save changes to %1 before starting a new menu?</source>
        <translation>Änderungen an %1 speichern, bevor ein neues Menü begonnen wird?</translation>
    </message>
    <message>
        <source>Save changes to %1 before opening %2?</source>
        <translation>Änderungen an %1 vor dem Öffnen von %2 speichern?</translation>
    </message>
    <message>
        <source>Save changes to %1 before opening another menu?</source>
        <translation>Änderungen an %1 speichern, bevor ein anderes Menü geöffnet wird?</translation>
    </message>
    <message>
        <source>%1 has been changed by another program since it was opened or saved here. Overwrite it with this menu?</source>
        <translation>%1 wurde von einem anderen Programm geändert, seit es hier geöffnet oder gespeichert wurde. Mit diesem Menü überschreiben?</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>Ü&amp;berschreiben</translation>
    </message>
    <message>
        <source>Save &amp;as…</source>
        <translation>Speichern &amp;unter…</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>&amp;Neu laden</translation>
    </message>
    <message>
        <source>%1 (gone: choose to remove)</source>
        <translation>%1 (fehlt: zum Entfernen auswählen)</translation>
    </message>
    <message>
        <source>The file is no longer there.</source>
        <translation>Die Datei ist nicht mehr vorhanden.</translation>
    </message>
    <message>
        <source>No recent files</source>
        <translation>Keine zuletzt geöffneten Dateien</translation>
    </message>
    <message>
        <source>Nothing was saved: the folder of %1 is no longer on the file system at %2 that held it when the menu was opened or last saved; a disk taken out leaves an empty folder behind.

Put the disk back and save again, or choose Save as to save the menu elsewhere.</source>
        <translation>Nichts wurde gespeichert: Der Ordner von %1 liegt nicht mehr auf dem Dateisystem unter %2, auf dem er beim Öffnen oder letzten Speichern des Menüs lag; ein entnommener Datenträger hinterlässt einen leeren Ordner.

Setzen Sie den Datenträger wieder ein und speichern Sie erneut, oder wählen Sie „Speichern unter“, um das Menü anderswo zu speichern.</translation>
    </message>
    <message>
        <source>Nothing was saved: %1 is on the card &quot;%2&quot;, which is no longer mounted at %3. A save now would put the menu into the folder left behind, not onto the card.

Put the card back and save again, or choose Save as to save the menu elsewhere.</source>
        <translation>Nichts wurde gespeichert: %1 liegt auf der Karte „%2“, die nicht mehr unter %3 eingehängt ist. Ein Speichern würde das Menü jetzt in den zurückgebliebenen Ordner legen, nicht auf die Karte.

Setzen Sie die Karte wieder ein und speichern Sie erneut, oder wählen Sie „Speichern unter“, um das Menü anderswo zu speichern.</translation>
    </message>
    <message>
        <source>Nothing was saved: %1 is on the card at %2, which is no longer mounted there. A save now would put the menu into the folder left behind, not onto the card.

Put the card back and save again, or choose Save as to save the menu elsewhere.</source>
        <translation>Nichts wurde gespeichert: %1 liegt auf der Karte unter %2, die dort nicht mehr eingehängt ist. Ein Speichern würde das Menü jetzt in den zurückgebliebenen Ordner legen, nicht auf die Karte.

Setzen Sie die Karte wieder ein und speichern Sie erneut, oder wählen Sie „Speichern unter“, um das Menü anderswo zu speichern.</translation>
    </message>
    <message>
        <source>%1 cannot be opened now: the disk or server that holds it does not answer. The menu in the window stays as it is.</source>
        <translation>%1 kann jetzt nicht geöffnet werden: Der Datenträger oder Server, auf dem die Datei liegt, antwortet nicht. Das Menü im Fenster bleibt, wie es ist.</translation>
    </message>
    <message>
        <source>%1 (not responding)</source>
        <translation>%1 (antwortet nicht)</translation>
    </message>
    <message>
        <source>The disk or server that holds the file does not answer.</source>
        <translation>Der Datenträger oder Server, auf dem die Datei liegt, antwortet nicht.</translation>
    </message>
    <message>
        <source>Nothing was saved: the disk or server that holds %1 does not answer. Save again once it answers, or choose Save as to save the menu elsewhere.</source>
        <translation>Es wurde nichts gespeichert: Der Datenträger oder Server, auf dem %1 liegt, antwortet nicht. Speichern Sie erneut, sobald er antwortet, oder wählen Sie „Speichern unter“, um das Menü an anderer Stelle zu speichern.</translation>
    </message>
</context>
<context>
    <name>TMenuJson</name>
    <message>
        <source>malformed slot: the top level must be a JSON object</source>
        <translation>fehlerhafter Platz: die oberste Ebene muss ein JSON-Objekt sein</translation>
    </message>
    <message>
        <source>malformed JSON at offset %1: %2</source>
        <translation>fehlerhaftes JSON an Position %1: %2</translation>
    </message>
    <message>
        <source>malformed menu: the top level must be a JSON object</source>
        <translation>fehlerhaftes Menü: die oberste Ebene muss ein JSON-Objekt sein</translation>
    </message>
    <message numerus="yes">
        <source>an array of %n menus; a description holds one</source>
        <translation>
            <numerusform>ein Array mit %n Menü; eine Beschreibung enthält eines</numerusform>
            <numerusform>ein Array mit %n Menüs; eine Beschreibung enthält eines</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;fileBytes&quot;: must be a string of hexadecimal digits, two for each byte</source>
        <translation>&quot;fileBytes&quot;: muss eine Zeichenkette aus Hexadezimalziffern sein, zwei je Byte</translation>
    </message>
    <message>
        <source>&quot;file&quot;: must be a string</source>
        <translation>&quot;file&quot;: muss eine Zeichenkette sein</translation>
    </message>
    <message>
        <source>&quot;slots&quot;: must be an array of at most %1 slots</source>
        <translation>&quot;slots&quot;: muss ein Array mit höchstens %1 Plätzen sein</translation>
    </message>
    <message>
        <source>slot %1: given twice, by entries %2 and %3 of &quot;slots&quot;</source>
        <translation>Platz %1: doppelt angegeben, von den Einträgen %2 und %3 in &quot;slots&quot;</translation>
    </message>
    <message>
        <source>entry %1 of &quot;slots&quot;, &quot;slot&quot;: must be a number from 1 to %2</source>
        <translation>Eintrag %1 in &quot;slots&quot;, &quot;slot&quot;: muss eine Zahl von 1 bis %2 sein</translation>
    </message>
    <message>
        <source>slot %1</source>
        <translation>Platz %1</translation>
    </message>
    <message>
        <source>slot</source>
        <translation>Platz</translation>
    </message>
    <message>
        <source>%1: must be a JSON object</source>
        <translation>%1: muss ein JSON-Objekt sein</translation>
    </message>
    <message>
        <source>%1, &quot;slot&quot;: must be a number from 1 to %2</source>
        <translation>%1, &quot;slot&quot;: muss eine Zahl von 1 bis %2 sein</translation>
    </message>
    <message>
        <source>%1: must be true or false</source>
        <translation>%1: muss true oder false sein</translation>
    </message>
    <message>
        <source>%1, &quot;kind&quot;: unknown kind %2; known are %3</source>
        <translation>%1, &quot;kind&quot;: unbekannte Art %2; bekannt sind %3</translation>
    </message>
    <message>
        <source>%1: must be a string</source>
        <translation>%1: muss eine Zeichenkette sein</translation>
    </message>
    <message>
        <source>%1: holds a zero character, which would end it</source>
        <translation>%1: enthält ein Nullzeichen, das den Text beenden würde</translation>
    </message>
    <message>
        <source>%1: holds U+%2, a character outside Windows-1252</source>
        <translation>%1: enthält U+%2, ein Zeichen außerhalb von Windows-1252</translation>
    </message>
    <message>
        <source>%1: %2 bytes, at most %3 fit</source>
        <translation>%1: %2 Bytes, höchstens %3 passen</translation>
    </message>
    <message>
        <source>unknown field %1</source>
        <translation>unbekanntes Feld %1</translation>
    </message>
    <message>
        <source>%1: unknown field %2</source>
        <translation>%1: unbekanntes Feld %2</translation>
    </message>
    <message>
        <source>given twice; each field may be given only once</source>
        <translation>doppelt angegeben; jedes Feld darf nur einmal vorkommen</translation>
    </message>
    <message>
        <source>%1: given twice; each field may be given only once</source>
        <translation>%1: doppelt angegeben; jedes Feld darf nur einmal vorkommen</translation>
    </message>
    <message>
        <source>holds %1, half of a surrogate pair without its other half, which stands for no character</source>
        <translation>enthält %1, die Hälfte eines Surrogatpaars ohne die andere Hälfte, die für kein Zeichen steht</translation>
    </message>
    <message>
        <source>%1: holds %2, half of a surrogate pair without its other half, which stands for no character</source>
        <translation>%1: enthält %2, die Hälfte eines Surrogatpaars ohne die andere Hälfte, die für kein Zeichen steht</translation>
    </message>
    <message>
        <source>(none given)</source>
        <translation>(keine angegeben)</translation>
    </message>
    <message>
        <source>(not a string)</source>
        <translation>(keine Zeichenkette)</translation>
    </message>
</context>
<context>
    <name>TMenuReader</name>
    <message numerus="yes">
        <source>it has %n bytes, a menu file has %1</source>
        <translation>
            <numerusform>sie hat %n Byte, eine Menüdatei hat %1</numerusform>
            <numerusform>sie hat %n Bytes, eine Menüdatei hat %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: value %2 at offset %3, not 0 or 1</source>
        <translation>%1: Wert %2 an Position %3, nicht 0 oder 1</translation>
    </message>
    <message>
        <source>slot %1: unknown kind %2 at offset %3</source>
        <translation>Platz %1: unbekannte Art %2 an Position %3</translation>
    </message>
    <message>
        <source>SMC option</source>
        <translation>SMC-Option</translation>
    </message>
    <message>
        <source>FXE icons option</source>
        <translation>Option FXE-Icons</translation>
    </message>
    <message>
        <source>background option</source>
        <translation>Hintergrund-Option</translation>
    </message>
</context>
<context>
    <name>TProgramMessage</name>
    <message numerus="yes">
        <source>and %Ln more</source>
        <translation>
            <numerusform>und %Ln weitere</numerusform>
            <numerusform>und %Ln weitere</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TRefusedInputTip</name>
    <message>
        <source>%1 cannot be stored: menu files hold Windows-1252 characters only</source>
        <translation>%1 kann nicht gespeichert werden: Menüdateien enthalten nur Zeichen aus Windows-1252</translation>
    </message>
</context>
<context>
    <name>TSaveDialog</name>
    <message>
        <source>RBM file (*.rbm)</source>
        <translation>RBM-Datei (*.rbm)</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation>Alle Dateien (*.*)</translation>
    </message>
</context>
<context>
    <name>TSlotTiles</name>
    <message>
        <source>%1 selects. Double click: pick up. Drag: swap, with Ctrl: copy. Right click, %2: more.</source>
        <translation>%1 wählt aus. Doppelklick: aufnehmen. Ziehen: tauschen, mit Strg: kopieren. Rechtsklick, %2: mehr.</translation>
    </message>
    <message>
        <source>Slot %1, %2: %3, %4</source>
        <comment>kind, then name</comment>
        <translation>Platz %1, %2: %3, %4</translation>
    </message>
</context>
<context>
    <name>TTileDropPlan</name>
    <message>
        <source>&quot;%1&quot; is not a file that a slot boots: only FXE programs (.fxe), BIN images (.bin) and menu files (.rbm) are taken.</source>
        <translation>„%1“ ist keine Datei, die ein Platz starten kann: Nur FXE-Programme (.fxe), BIN-Abbilder (.bin) und Menüdateien (.rbm) werden angenommen.</translation>
    </message>
    <message numerus="yes">
        <source>Nothing was dropped: %n file(s) cannot be put into a slot.</source>
        <translation>
            <numerusform>Nichts wurde abgelegt: %n Datei kann in keinen Platz gelegt werden.</numerusform>
            <numerusform>Nichts wurde abgelegt: %n Dateien können in keinen Platz gelegt werden.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) did not fit: no empty slot was left for them.</source>
        <translation>
            <numerusform>%n Datei hatte keinen Platz mehr: Es war kein leerer Platz übrig.</numerusform>
            <numerusform>%n Dateien hatten keinen Platz mehr: Es war kein leerer Platz übrig.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TTileDrops</name>
    <message>
        <source>Nothing was dropped: the disk or server that holds %1 does not answer.</source>
        <translation>Es wurde nichts abgelegt: Der Datenträger oder Server, auf dem %1 liegt, antwortet nicht.</translation>
    </message>
</context>
<context>
    <name>TUdisksUnmount</name>
    <message>
        <source>the system bus, through which UDisks2 unmounts cards, cannot be reached (%1)</source>
        <translation>der Systembus, über den UDisks2 Karten aushängt, ist nicht erreichbar (%1)</translation>
    </message>
    <message>
        <source>UDisks2, which unmounts cards for users, does not answer (%1)</source>
        <translation>UDisks2, das Karten für Benutzer aushängt, antwortet nicht (%1)</translation>
    </message>
    <message>
        <source>UDisks2 sees no file system on its device</source>
        <translation>UDisks2 sieht kein Dateisystem auf ihrem Gerät</translation>
    </message>
    <message>
        <source>UDisks2 does not manage its device</source>
        <translation>UDisks2 verwaltet ihr Gerät nicht</translation>
    </message>
</context>
</TS>
