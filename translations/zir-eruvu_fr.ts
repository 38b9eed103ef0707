<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>EInOutError</name>
    <message>
        <source>Cannot save &quot;%1&quot;: %2 (error %3).</source>
        <translation>Impossible d’enregistrer «&#xa0;%1&#xa0;»&#xa0;: %2 (erreur %3).</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: %2 (error %3).</source>
        <translation>Impossible d’ouvrir «&#xa0;%1&#xa0;»&#xa0;: %2 (erreur %3).</translation>
    </message>
</context>
<context>
    <name>EMenuFormatError</name>
    <message>
        <source>&quot;%1&quot; is not a menu file: %2.</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas un fichier de menu&#xa0;: %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a menu description: %2.</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas une description de menu&#xa0;: %2.</translation>
    </message>
</context>
<context>
    <name>SlotClipboard</name>
    <message>
        <source>the clipboard</source>
        <translation>Le presse-papiers</translation>
    </message>
    <message>
        <source>it holds %1 bytes, more than the %2 that a slot can take</source>
        <translation>il contient %1 octets, plus que les %2 qu’un emplacement peut recevoir</translation>
    </message>
</context>
<context>
    <name>SlotText</name>
    <message>
        <source>Nothing</source>
        <translation>Rien</translation>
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
        <translation>au centre</translation>
    </message>
    <message>
        <source>top</source>
        <translation>en haut</translation>
    </message>
    <message>
        <source>upper left</source>
        <translation>en haut à gauche</translation>
    </message>
    <message>
        <source>left</source>
        <translation>à gauche</translation>
    </message>
    <message>
        <source>lower left</source>
        <translation>en bas à gauche</translation>
    </message>
    <message>
        <source>bottom</source>
        <translation>en bas</translation>
    </message>
    <message>
        <source>lower right</source>
        <translation>en bas à droite</translation>
    </message>
    <message>
        <source>right</source>
        <translation>à droite</translation>
    </message>
    <message>
        <source>upper right</source>
        <translation>en haut à droite</translation>
    </message>
    <message>
        <source>Slot %1, %2: %3</source>
        <translation>Emplacement %1, %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>Slot %1, %2: %3 from %4</source>
        <translation>Emplacement %1, %2&#xa0;: %3 depuis %4</translation>
    </message>
    <message>
        <source>Slot %1, %2: %3 from %4, named %5</source>
        <translation>Emplacement %1, %2&#xa0;: %3 depuis %4, nommé %5</translation>
    </message>
</context>
<context>
    <name>TBoundedRead</name>
    <message>
        <source>not a regular file</source>
        <translation>ce n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2.</source>
        <translation>Impossible de lire «&#xa0;%1&#xa0;»&#xa0;: %2.</translation>
    </message>
</context>
<context>
    <name>TCard</name>
    <message>
        <source>No folder stands for the card.</source>
        <translation>Aucun dossier ne représente la carte.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; does not exist.</source>
        <translation>«&#xa0;%1&#xa0;» n’existe pas.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not on the card in &quot;%2&quot;.</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas sur la carte dans «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder; a slot boots a file.</source>
        <translation>«&#xa0;%1&#xa0;» est un dossier&#xa0;; un emplacement démarre un fichier.</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; holds a backslash, which separates folders on the card.</source>
        <translation>Le nom «&#xa0;%1&#xa0;» contient une barre oblique inverse, qui sépare les dossiers sur la carte.</translation>
    </message>
    <message>
        <source>The path %1 holds the character &quot;%2&quot; (U+%3), which a menu file cannot hold.</source>
        <translation>Le chemin %1 contient le caractère «&#xa0;%2&#xa0;» (U+%3), qu’un fichier de menu ne peut pas contenir.</translation>
    </message>
    <message numerus="yes">
        <source>The path %1 has %n characters; a slot holds at most %2.</source>
        <translation>
            <numerusform>Le chemin %1 compte %n caractère&#xa0;; un emplacement en contient au plus %2.</numerusform>
            <numerusform>Le chemin %1 compte %n caractères&#xa0;; un emplacement en contient au plus %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>present on the card</source>
        <translation>présent sur la carte</translation>
    </message>
    <message>
        <source>missing on the card</source>
        <translation>absent de la carte</translation>
    </message>
    <message>
        <source>a folder on the card, not a file</source>
        <translation>un dossier sur la carte, pas un fichier</translation>
    </message>
    <message>
        <source>not on the card: it does not begin with gp:\</source>
        <translation>hors de la carte&#xa0;: ne commence pas par gp:\</translation>
    </message>
    <message>
        <source>gp:\ stands for %1</source>
        <translation>gp:\ représente %1</translation>
    </message>
    <message>
        <source>Present on the card as %1.</source>
        <translation>Présent sur la carte sous %1.</translation>
    </message>
    <message>
        <source>%1 %2.</source>
        <comment>a target&apos;s state, then the card&apos;s folder</comment>
        <translation>%1 %2.</translation>
    </message>
    <message>
        <source>not a regular file on the card but a pipe, a device or a socket</source>
        <translation>pas un fichier ordinaire sur la carte, mais un tube, un périphérique ou un socket</translation>
    </message>
    <message>
        <source>on the card but cannot be read</source>
        <translation>sur la carte, mais illisible</translation>
    </message>
</context>
<context>
    <name>TCardCheck</name>
    <message>
        <source>%1, from slot %2 of %3</source>
        <comment>a sub-menu&apos;s path on the card, the slot and the menu file that lead to it</comment>
        <translation>%1, depuis l’emplacement %2 de %3</translation>
    </message>
    <message>
        <source>slot %1, %2: %3 is missing on the card</source>
        <translation>emplacement %1, %2 : %3 est absent de la carte</translation>
    </message>
    <message>
        <source>slot %1, %2: %3 is a folder on the card, not a file</source>
        <translation>emplacement %1, %2 : %3 est un dossier sur la carte, pas un fichier</translation>
    </message>
    <message>
        <source>slot %1, %2: %3 is not on the card: it does not begin with gp:\</source>
        <translation>emplacement %1, %2 : %3 n’est pas sur la carte, car il ne commence pas par gp:\</translation>
    </message>
    <message>
        <source>slot %1, %2: %3 is not a regular file on the card but a pipe, a device or a socket</source>
        <translation>emplacement %1, %2 : %3 n’est pas un fichier ordinaire sur la carte, mais un tube, un périphérique ou un socket</translation>
    </message>
    <message>
        <source>slot %1, %2: %3 is on the card but cannot be read</source>
        <translation>emplacement %1, %2 : %3 est sur la carte, mais ne peut pas être lu</translation>
    </message>
    <message>
        <source>background: %1 is missing on the card</source>
        <translation>arrière-plan : %1 est absent de la carte</translation>
    </message>
    <message>
        <source>background: %1 is a folder on the card, not a file</source>
        <translation>arrière-plan : %1 est un dossier sur la carte, pas un fichier</translation>
    </message>
    <message>
        <source>background: %1 is not a regular file on the card but a pipe, a device or a socket</source>
        <translation>arrière-plan : %1 n’est pas un fichier ordinaire sur la carte, mais un tube, un périphérique ou un socket</translation>
    </message>
    <message>
        <source>background: %1 is on the card but cannot be read</source>
        <translation>arrière-plan : %1 est sur la carte, mais ne peut pas être lu</translation>
    </message>
    <message>
        <source>slot %1, %2: %3 links back to %4, which was already checked</source>
        <translation>emplacement %1, %2 : %3 ramène à %4, déjà vérifié</translation>
    </message>
    <message>
        <source>slot %1, %2: the path is empty, so it names nothing on the card</source>
        <translation>emplacement %1, %2 : le chemin est vide, il ne désigne donc rien sur la carte</translation>
    </message>
</context>
<context>
    <name>TCardCheckWindow</name>
    <message>
        <source>Check card</source>
        <translation>Vérifier la carte</translation>
    </message>
    <message>
        <source>Card report</source>
        <translation>Rapport sur la carte</translation>
    </message>
    <message>
        <source>The card is not mounted, so nothing on it can be checked. %1.</source>
        <translation>La carte n’est pas montée : rien ne peut y être vérifié. %1.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message numerus="yes">
        <source>Checking %1 and the menus below it on the card: %Ln menu(s) checked…</source>
        <translation>
            <numerusform>Vérification de %1 et des menus en dessous sur la carte : %Ln menu vérifié…</numerusform>
            <numerusform>Vérification de %1 et des menus en dessous sur la carte : %Ln menus vérifiés…</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped after %Ln menu(s); the menus below them were not all checked.</source>
        <translation>
            <numerusform>Arrêté après %Ln menu ; les menus en dessous n’ont pas tous été vérifiés.</numerusform>
            <numerusform>Arrêté après %Ln menus ; les menus en dessous n’ont pas tous été vérifiés.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>No problems found in %Ln menu(s).</source>
        <translation>
            <numerusform>Aucun problème trouvé dans %Ln menu.</numerusform>
            <numerusform>Aucun problème trouvé dans %Ln menus.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Problems found in %1 of %Ln menu(s).</source>
        <translation>
            <numerusform>Problèmes trouvés dans %1 menu sur %Ln.</numerusform>
            <numerusform>Problèmes trouvés dans %1 des %Ln menus.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 Activate an entry to open its menu.</source>
        <comment>the check&apos;s summary, then a hint</comment>
        <translation>%1 Activez une entrée pour ouvrir son menu.</translation>
    </message>
</context>
<context>
    <name>TCardCopies</name>
    <message>
        <source>unknown</source>
        <translation>inconnu</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made on the card.</source>
        <translation>Le dossier %1 ne peut pas être créé sur la carte.</translation>
    </message>
    <message>
        <source>Copying %1 onto the card
%2 of %3, %4/s</source>
        <translation>Copie de %1 sur la carte
%2 sur %3, %4/s</translation>
    </message>
    <message>
        <source>No name for %1 fits into %2: a slot&apos;s path holds at most %3 characters.</source>
        <translation>Aucun nom pour %1 ne tient dans %2 : le chemin d&apos;une entrée contient au plus %3 caractères.</translation>
    </message>
    <message>
        <source>%1 is not copied onto the card. %2</source>
        <translation>%1 n&apos;est pas copié sur la carte. %2</translation>
    </message>
    <message>
        <source>It is named %1 on the card. %2</source>
        <translation>Sur la carte, il s’appelle %1. %2</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>Choose &amp;folder…</source>
        <translation>Choisir un &amp;dossier…</translation>
    </message>
    <message>
        <source>%1 is on the card already, with other content. Replace it with %2?</source>
        <translation>%1 est déjà sur la carte, avec un autre contenu. Le remplacer par %2 ?</translation>
    </message>
    <message>
        <source>Keeping both names the copy %1.</source>
        <translation>En gardant les deux, la copie s’appelle %1.</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Remplacer</translation>
    </message>
    <message>
        <source>&amp;Keep both</source>
        <translation>&amp;Garder les deux</translation>
    </message>
    <message>
        <source>The folder on the card to copy into</source>
        <translation>Le dossier de la carte où copier</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a folder on the card that a slot&apos;s path can name.</source>
        <translation>« %1 » n’est pas un dossier de la carte que le chemin d’une entrée peut nommer.</translation>
    </message>
    <message>
        <source>Copy %1 (%2) onto the card %3 into %4?
%5 free on the card.</source>
        <translation>Copier %1 (%2) sur la carte %3 dans %4 ?
%5 libres sur la carte.</translation>
    </message>
    <message>
        <source>The card is not mounted at %1: nothing is copied onto it. Put the card back and try again.</source>
        <translation>La carte n’est pas montée sur %1 : rien n’y est copié. Remettez la carte et réessayez.</translation>
    </message>
</context>
<context>
    <name>TCardCopy</name>
    <message numerus="yes">
        <source>With &quot;%1&quot; the path would be longer than the %n characters that a slot holds.</source>
        <translation>
            <numerusform>Avec « %1 », le chemin dépasserait le %n caractère qu’une entrée contient.</numerusform>
            <numerusform>Avec « %1 », le chemin dépasserait les %n caractères qu’une entrée contient.</numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2.</source>
        <translation>Impossible de lire « %1 » : %2.</translation>
    </message>
    <message>
        <source>Cannot copy onto the card as &quot;%1&quot;: %2.</source>
        <translation>Impossible de copier sur la carte sous « %1 » : %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds characters that a FAT card or a menu file cannot hold.</source>
        <translation>« %1 » contient des caractères qu’une carte FAT ou un fichier de menu ne peut pas contenir.</translation>
    </message>
    <message>
        <source>Needs %1, the card has %2 free.</source>
        <translation>Il faut %1, la carte a %2 de libre.</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>pas un fichier ordinaire</translation>
    </message>
</context>
<context>
    <name>TCardEject</name>
    <message>
        <source>Finishing writes…</source>
        <translation>Fin des écritures…</translation>
    </message>
    <message>
        <source>%1 cannot be ejected here: %2.</source>
        <translation>%1 ne peut pas être éjectée ici : %2.</translation>
    </message>
    <message>
        <source>it is a FUSE mount of another user, which only that user can end</source>
        <translation>c’est un montage FUSE d’un autre utilisateur, que seul celui-ci peut démonter</translation>
    </message>
    <message>
        <source>its file system (%1) is neither on a device that UDisks2 manages nor a FUSE mount of yours, so only the system&apos;s administrator can unmount it</source>
        <translation>son système de fichiers (%1) n’est ni sur un périphérique géré par UDisks2, ni un montage FUSE à vous ; seul l’administrateur du système peut le démonter</translation>
    </message>
    <message>
        <source>Save changes to %1 before ejecting the card?</source>
        <translation>Enregistrer les modifications de %1 avant d’éjecter la carte ?</translation>
    </message>
    <message>
        <source>the card did not take every write (%1)</source>
        <translation>la carte n’a pas accepté toutes les écritures (%1)</translation>
    </message>
    <message>
        <source>%1 can now be removed safely.</source>
        <translation>%1 peut maintenant être retirée en toute sécurité.</translation>
    </message>
    <message>
        <source>%1 was unmounted, but its drive could not be powered off: %2</source>
        <translation>%1 a été démontée, mais son lecteur n’a pas pu être mis hors tension : %2</translation>
    </message>
    <message>
        <source>%1 could not be ejected: %2</source>
        <translation>%1 n’a pas pu être éjectée : %2</translation>
    </message>
    <message>
        <source>%1 is still in use and was not ejected, though no program that this user may look at holds a file open on it. Close whatever uses it, then eject the card again.</source>
        <translation>%1 est encore utilisée et n’a pas été éjectée, bien qu’aucun programme visible par cet utilisateur n’y tienne de fichier ouvert. Fermez ce qui l’utilise, puis éjectez de nouveau la carte.</translation>
    </message>
    <message>
        <source>%1 (process %2)</source>
        <translation>%1 (processus %2)</translation>
    </message>
    <message>
        <source>%1 is still in use and was not ejected. These programs hold files open on it:
%2
Close the files or the programs, then eject the card again.</source>
        <translation>%1 est encore utilisée et n’a pas été éjectée. Ces programmes y tiennent des fichiers ouverts :
%2
Fermez les fichiers ou les programmes, puis éjectez de nouveau la carte.</translation>
    </message>
</context>
<context>
    <name>TCardLine</name>
    <message>
        <source>No card</source>
        <translation>Aucune carte</translation>
    </message>
    <message>
        <source>Card without a label:</source>
        <translation>Carte sans nom de volume&#xa0;:</translation>
    </message>
    <message>
        <source>Card %1:</source>
        <translation>Carte %1&#xa0;:</translation>
    </message>
    <message>
        <source>Card in use</source>
        <translation>Carte utilisée</translation>
    </message>
    <message>
        <source>gp:\ stands for %1</source>
        <translation>gp:\ représente %1</translation>
    </message>
    <message>
        <source>No folder stands for the card (gp:\) yet.</source>
        <translation>Aucun dossier ne représente encore la carte (gp:\).</translation>
    </message>
    <message>
        <source>Card not mounted:</source>
        <translation>Carte non montée :</translation>
    </message>
    <message>
        <source>Card %1 not mounted:</source>
        <translation>Carte %1 non montée :</translation>
    </message>
    <message>
        <source>Card, label unknown:</source>
        <translation>Carte, nom inconnu :</translation>
    </message>
    <message>
        <source>The card is not mounted.</source>
        <translation>La carte n’est pas montée.</translation>
    </message>
    <message>
        <source>%1 free of %2</source>
        <translation>%1 libres sur %2</translation>
    </message>
    <message>
        <source>Card not responding:</source>
        <translation>Carte sans réponse :</translation>
    </message>
    <message>
        <source>Card %1 not responding:</source>
        <translation>Carte %1 sans réponse :</translation>
    </message>
    <message>
        <source>The card&apos;s file system does not answer; the card is looked at again once it does.</source>
        <translation>Le système de fichiers de la carte ne répond pas ; la carte sera examinée à nouveau dès qu&apos;il répondra.</translation>
    </message>
</context>
<context>
    <name>TCardPicker</name>
    <message>
        <source>Choose on the card</source>
        <translation>Choisir sur la carte</translation>
    </message>
    <message>
        <source>Choose the %1 on the card (%2)</source>
        <translation>Choisir le %1 sur la carte (%2)</translation>
    </message>
    <message>
        <source>Choose the %1 on the card (asks first for the card&apos;s folder)</source>
        <translation>Choisir le %1 sur la carte (demande d’abord le dossier de la carte)</translation>
    </message>
    <message>
        <source>The folder of the card (gp:\)</source>
        <translation>Le dossier de la carte (gp:\)</translation>
    </message>
    <message>
        <source>Menu files</source>
        <translation>Fichiers de menu</translation>
    </message>
    <message>
        <source>%1 files</source>
        <translation>Fichiers %1</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Choose the BIN file on the card</source>
        <translation>Choisir le fichier BIN sur la carte</translation>
    </message>
    <message>
        <source>Choose the menu file on the card</source>
        <translation>Choisir le fichier de menu sur la carte</translation>
    </message>
    <message>
        <source>Choose the FXE file on the card</source>
        <translation>Choisir le fichier FXE sur la carte</translation>
    </message>
</context>
<context>
    <name>TCardSession</name>
    <message>
        <source>The check follows a menu file and the menus below it on the card. Open or save a menu first.</source>
        <translation>La vérification suit un fichier de menu et les menus en dessous sur la carte. Ouvrez ou enregistrez d’abord un menu.</translation>
    </message>
    <message>
        <source>gp:\gpetc\boot.gif is %1. %2.</source>
        <translation>gp:\gpetc\boot.gif&#xa0;: %1. %2.</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>No other card found</source>
        <translation>Aucune autre carte trouvée</translation>
    </message>
    <message>
        <source>The card is not mounted. %1.</source>
        <translation>La carte n’est pas montée. %1.</translation>
    </message>
    <message>
        <source>in &quot;%1&quot;</source>
        <translation>dans « %1 »</translation>
    </message>
    <message>
        <source>Nothing was done: the card %1 does not answer, as the disk or server that holds it has stopped responding. Try again once the card line no longer says that it is not responding.</source>
        <translation>Rien n&apos;a été fait : la carte %1 ne répond pas, car le disque ou le serveur qui la contient a cessé de répondre. Réessayez quand la ligne de la carte n&apos;indique plus qu&apos;elle ne répond pas.</translation>
    </message>
</context>
<context>
    <name>TCommands</name>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>&amp;Ouvrir…</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Fichiers ré&amp;cents</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Save &amp;as…</source>
        <translation>Enregistrer &amp;sous…</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Re&amp;do</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>A&amp;bout ZIR eruvu</source>
        <translation>À &amp;propos de ZIR eruvu</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Commandes</translation>
    </message>
    <message>
        <source>Select slot</source>
        <translation>Choisir l’emplacement</translation>
    </message>
    <message>
        <source>Slot menu</source>
        <translation>Menu de l’emplacement</translation>
    </message>
    <message>
        <source>Choose Explorer</source>
        <translation>Choisir Explorer</translation>
    </message>
    <message>
        <source> or </source>
        <translation> ou </translation>
    </message>
    <message>
        <source>Set &amp;card folder…</source>
        <translation>Choisir le &amp;dossier de la carte…</translation>
    </message>
    <message>
        <source>&amp;Forget card</source>
        <translation>Ou&amp;blier la carte</translation>
    </message>
    <message>
        <source>Chec&amp;k card…</source>
        <translation>&amp;Vérifier la carte…</translation>
    </message>
    <message>
        <source>Choose on the card</source>
        <translation>Choisir sur la carte</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>a command and its keys</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <comment>the step undone</comment>
        <translation>&amp;Annuler %1</translation>
    </message>
    <message>
        <source>Re&amp;do %1</source>
        <comment>the step redone</comment>
        <translation>&amp;Rétablir %1</translation>
    </message>
    <message>
        <source>Us&amp;e card found</source>
        <translation>&amp;Utiliser une carte trouvée</translation>
    </message>
    <message>
        <source>E&amp;ject card</source>
        <translation>É&amp;jecter la carte</translation>
    </message>
    <message>
        <source>&amp;Pick up</source>
        <translation>&amp;Prendre</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>P&amp;aste</source>
        <translation>Co&amp;ller</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>&amp;Vider</translation>
    </message>
    <message>
        <source>&amp;Swap with</source>
        <translation>&amp;Échanger avec</translation>
    </message>
    <message>
        <source>&amp;Open sub-menu</source>
        <translation>&amp;Ouvrir le sous-menu</translation>
    </message>
    <message>
        <source>&amp;%1 %2</source>
        <comment>a slot&apos;s number, its mnemonic, and place</comment>
        <translation>&amp;%1 %2</translation>
    </message>
    <message>
        <source>&amp;Manual</source>
        <translation>&amp;Manuel</translation>
    </message>
</context>
<context>
    <name>TFileAttributes</name>
    <message>
        <source>the new file&apos;s extended attributes cannot be listed</source>
        <translation>les attributs étendus du nouveau fichier ne peuvent pas être listés</translation>
    </message>
    <message>
        <source>the extended attribute %1 cannot be kept</source>
        <translation>l’attribut étendu %1 ne peut pas être conservé</translation>
    </message>
    <message>
        <source>the extended attribute %1, which the file did not have, cannot be removed</source>
        <translation>l’attribut étendu %1, que le fichier n’avait pas, ne peut pas être supprimé</translation>
    </message>
    <message>
        <source>the new file&apos;s flags cannot be read</source>
        <translation>les indicateurs du nouveau fichier ne peuvent pas être lus</translation>
    </message>
    <message>
        <source>the file&apos;s flags cannot be kept</source>
        <translation>les indicateurs du fichier ne peuvent pas être conservés</translation>
    </message>
    <message>
        <source>the file&apos;s extended attributes cannot be listed</source>
        <translation>les attributs étendus du fichier ne peuvent pas être listés</translation>
    </message>
    <message>
        <source>the extended attribute %1 cannot be read</source>
        <translation>l’attribut étendu %1 ne peut pas être lu</translation>
    </message>
    <message>
        <source>the file&apos;s flags cannot be read</source>
        <translation>les indicateurs du fichier ne peuvent pas être lus</translation>
    </message>
</context>
<context>
    <name>TFileName</name>
    <message>
        <source>the name holds a zero character, which no file name can hold</source>
        <translation>le nom contient un caractère nul, qu’aucun nom de fichier ne peut contenir</translation>
    </message>
    <message>
        <source>the name holds U+FFFD, which stands in for characters that were lost on the way, so it may not name the file that was meant</source>
        <translation>le nom contient U+FFFD, qui remplace des caractères perdus en route&#xa0;; il risque donc de ne pas désigner le fichier voulu</translation>
    </message>
    <message>
        <source>the name holds a lone surrogate, which stands for no character and no byte of a file name</source>
        <translation>le nom contient un demi-code de substitution isolé, qui ne représente ni un caractère ni un octet d’un nom de fichier</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message numerus="yes">
        <source>Only %n characters fit: menu files hold a path of at most %n characters</source>
        <translation>
            <numerusform>Seul %n caractère tient&#xa0;: les fichiers de menu contiennent un chemin d’au plus %n caractère</numerusform>
            <numerusform>Seuls %n caractères tiennent&#xa0;: les fichiers de menu contiennent un chemin d’au plus %n caractères</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Only %n characters fit: menu files hold a name of at most %n characters</source>
        <translation>
            <numerusform>Seul %n caractère tient&#xa0;: les fichiers de menu contiennent un nom d’au plus %n caractère</numerusform>
            <numerusform>Seuls %n caractères tiennent&#xa0;: les fichiers de menu contiennent un nom d’au plus %n caractères</numerusform>
        </translation>
    </message>
    <message>
        <source>FXE from</source>
        <translation>FXE de</translation>
    </message>
    <message>
        <source>BIN from</source>
        <translation>BIN de</translation>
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
        <translation>Rien</translation>
    </message>
    <message>
        <source>Explorer</source>
        <translation>Explorer</translation>
    </message>
    <message>
        <source>RBM from</source>
        <translation>RBM de</translation>
    </message>
    <message>
        <source>Load icons from FXEs</source>
        <translation>Icônes des FXE</translation>
    </message>
    <message>
        <source>Name :</source>
        <translation>Nom&#xa0;:</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>General options</source>
        <translation>Options générales</translation>
    </message>
    <message>
        <source>Load gp:\gpetc\boot.gif as background</source>
        <translation>Charger gp:\gpetc\boot.gif en fond</translation>
    </message>
    <message>
        <source>Initialize the SMC on boot (slow down the boot)</source>
        <translation>Initialiser la SMC au démarrage (plus lent)</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Enreg. sous</translation>
    </message>
    <message>
        <source>About ZIR eruvu</source>
        <translation>À propos de ZIR eruvu</translation>
    </message>
    <message>
        <source>ZIR eruvu %1
%2

(c) 2026 ZIR team
www.example.org</source>
        <translation>ZIR eruvu %1
%2

(c) 2026 l’équipe ZIR
www.example.org</translation>
    </message>
    <message>
        <source>Designs the nine-entry boot menu of a handheld game console.</source>
        <translation>Conçoit le menu de démarrage à neuf entrées d’une console de jeu portable.</translation>
    </message>
    <message>
        <source>Empty tile</source>
        <translation>Tuile vide</translation>
    </message>
    <message>
        <source>Save changes to %1 before closing?</source>
        <translation>Enregistrer les modifications de %1 avant de fermer&#xa0;?</translation>
    </message>
</context>
<context>
    <name>TFreeSpace</name>
    <message numerus="yes">
        <source>%n bytes</source>
        <translation>
            <numerusform>%n octet</numerusform>
            <numerusform>%n octets</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: the card is full</source>
        <translation>%1&#xa0;: la carte est pleine</translation>
    </message>
    <message>
        <source>%1: the disk is full</source>
        <translation>%1&#xa0;: le disque est plein</translation>
    </message>
    <message>
        <source>%1: the card is full; %2 free</source>
        <translation>%1&#xa0;: la carte est pleine&#xa0;; %2 libres</translation>
    </message>
    <message>
        <source>%1: the disk is full; %2 free</source>
        <translation>%1&#xa0;: le disque est plein&#xa0;; %2 libres</translation>
    </message>
</context>
<context>
    <name>TFuseUnmount</name>
    <message>
        <source>neither fusermount3 nor fusermount is installed</source>
        <translation>ni fusermount3 ni fusermount n’est installé</translation>
    </message>
</context>
<context>
    <name>TKindChoice</name>
    <message>
        <source>%1 path</source>
        <translation>Chemin %1</translation>
    </message>
    <message>
        <source>%1 name</source>
        <translation>Nom %1</translation>
    </message>
</context>
<context>
    <name>TManualWindow</name>
    <message>
        <source>ZIR eruvu manual</source>
        <translation>Manuel de ZIR eruvu</translation>
    </message>
    <message>
        <source>The manual was not found. It is looked for as:

%1

The manual pages tell the essentials: man zir-eruvu, man rbmtool.</source>
        <translation>Le manuel est introuvable. Il est cherché ici :

%1

Les pages de manuel en donnent l’essentiel : man zir-eruvu, man rbmtool.</translation>
    </message>
</context>
<context>
    <name>TMenuEditor</name>
    <message>
        <source>Change slot %1</source>
        <translation>Modifier l’emplacement %1</translation>
    </message>
    <message>
        <source>Set the boot options</source>
        <translation>Régler les options de démarrage</translation>
    </message>
    <message>
        <source>Swap slots %1 and %2</source>
        <translation>Échanger les emplacements %1 et %2</translation>
    </message>
    <message>
        <source>Copy slot %1 to slot %2</source>
        <translation>Copier l’emplacement %1 vers l’emplacement %2</translation>
    </message>
    <message>
        <source>Paste into slot %1</source>
        <translation>Coller dans l’emplacement %1</translation>
    </message>
    <message>
        <source>Clear slot %1</source>
        <translation>Vider l’emplacement %1</translation>
    </message>
    <message numerus="yes">
        <source>Drop %n file(s) on slot %1</source>
        <translation>
            <numerusform>Déposer %n fichier sur l’emplacement %1</numerusform>
            <numerusform>Déposer %n fichiers sur l’emplacement %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Drop %n file(s) on slot %1 (the file stays on the card)</source>
        <translation>
            <numerusform>Déposer %n fichier sur l’entrée %1 (le fichier reste sur la carte)</numerusform>
            <numerusform>Déposer %n fichiers sur l’entrée %1 (les fichiers restent sur la carte)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TMenuFile</name>
    <message>
        <source>%1: &quot;%2&quot; is a symbolic link of user %3 in the shared folder &quot;%4&quot;, which everyone may write to; such a link is followed only when it is yours or the folder owner&apos;s</source>
        <translation>%1&#xa0;: «&#xa0;%2&#xa0;» est un lien symbolique de l’utilisateur %3 dans le dossier partagé «&#xa0;%4&#xa0;», où tout le monde peut écrire&#xa0;; un tel lien n’est suivi que s’il vous appartient ou appartient au propriétaire du dossier</translation>
    </message>
    <message>
        <source>%1: the name is a symbolic link to &quot;%2&quot;, which does not exist, and a save creates no file through a link</source>
        <translation>%1&#xa0;: le nom est un lien symbolique vers «&#xa0;%2&#xa0;», qui n’existe pas, et l’enregistrement ne crée aucun fichier à travers un lien</translation>
    </message>
    <message>
        <source>not a regular file; only a file is replaced</source>
        <translation>ce n’est pas un fichier ordinaire&#xa0;; seul un fichier est remplacé</translation>
    </message>
    <message numerus="yes">
        <source>the file has %n names (hard links), and saving would part them</source>
        <translation>
            <numerusform>le fichier a %n nom (liens physiques), et l’enregistrement les séparerait</numerusform>
            <numerusform>le fichier a %n noms (liens physiques), et l’enregistrement les séparerait</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: the folder &quot;%2&quot; is append-only, so no file in it can be replaced</source>
        <translation>%1&#xa0;: le dossier «&#xa0;%2&#xa0;» est en ajout seul, aucun fichier ne peut donc y être remplacé</translation>
    </message>
    <message>
        <source>%1: the folder &quot;%2&quot; does not let you create files in it</source>
        <translation>%1&#xa0;: le dossier «&#xa0;%2&#xa0;» ne vous permet pas d’y créer des fichiers</translation>
    </message>
    <message>
        <source>%1: the file belongs to user %2 and group %3, and a new file of yours cannot keep them</source>
        <translation>%1&#xa0;: le fichier appartient à l’utilisateur %2 et au groupe %3, et un nouveau fichier créé par vous ne peut pas les conserver</translation>
    </message>
    <message>
        <source>%1: the file&apos;s permissions %2 cannot be kept</source>
        <translation>%1&#xa0;: les permissions %2 du fichier ne peuvent pas être conservées</translation>
    </message>
    <message>
        <source>%1; the temporary file &quot;%2&quot; is left over and could not be removed (%3)</source>
        <translation>%1&#xa0;; le fichier temporaire «&#xa0;%2&#xa0;» est resté et n’a pas pu être supprimé (%3)</translation>
    </message>
</context>
<context>
    <name>TMenuFileLock</name>
    <message numerus="yes">
        <source>another program has been changing this menu file for %n second(s) and has not finished; nothing was saved, try again</source>
        <translation>
            <numerusform>un autre programme modifie ce fichier de menu depuis %n seconde sans avoir terminé&#xa0;; rien n’a été enregistré, réessayez</numerusform>
            <numerusform>un autre programme modifie ce fichier de menu depuis %n secondes sans avoir terminé&#xa0;; rien n’a été enregistré, réessayez</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TMenuFiles</name>
    <message>
        <source>Untitled</source>
        <translation>Sans titre</translation>
    </message>
    <message>
        <source>Save changes to %1 before starting a new menu?</source>
        <translation>Enregistrer les modifications de %1 avant de commencer un nouveau menu&#xa0;?</translation>
    </message>
    <message>
        <source>Save changes to %1 before opening %2?</source>
        <translation>Enregistrer les modifications de %1 avant d’ouvrir %2&#xa0;?</translation>
    </message>
    <message>
        <source>Save changes to %1 before opening another menu?</source>
        <translation>Enregistrer les modifications de %1 avant d’ouvrir un autre menu&#xa0;?</translation>
    </message>
    <message>
        <source>%1 has been changed by another program since it was opened or saved here. Overwrite it with this menu?</source>
        <translation>%1 a été modifié par un autre programme depuis son ouverture ou son enregistrement ici. L’écraser avec ce menu&#xa0;?</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>É&amp;craser</translation>
    </message>
    <message>
        <source>Save &amp;as…</source>
        <translation>Enregistrer &amp;sous…</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>&amp;Recharger</translation>
    </message>
    <message>
        <source>%1 (gone: choose to remove)</source>
        <translation>%1 (disparu&#xa0;: choisir pour retirer)</translation>
    </message>
    <message>
        <source>The file is no longer there.</source>
        <translation>Le fichier n’existe plus.</translation>
    </message>
    <message>
        <source>No recent files</source>
        <translation>Aucun fichier récent</translation>
    </message>
    <message>
        <source>Nothing was saved: the folder of %1 is no longer on the file system at %2 that held it when the menu was opened or last saved; a disk taken out leaves an empty folder behind.

Put the disk back and save again, or choose Save as to save the menu elsewhere.</source>
        <translation>Rien n’a été enregistré&#xa0;: le dossier de %1 ne se trouve plus sur le système de fichiers monté sur %2 qui le contenait à l’ouverture ou au dernier enregistrement du menu&#xa0;; un disque retiré laisse derrière lui un dossier vide.

Remettez le disque et enregistrez à nouveau, ou choisissez Enregistrer sous pour enregistrer le menu ailleurs.</translation>
    </message>
    <message>
        <source>Nothing was saved: %1 is on the card &quot;%2&quot;, which is no longer mounted at %3. A save now would put the menu into the folder left behind, not onto the card.

Put the card back and save again, or choose Save as to save the menu elsewhere.</source>
        <translation>Rien n’a été enregistré&#xa0;: %1 se trouve sur la carte «&#xa0;%2&#xa0;», qui n’est plus montée sur %3. Enregistrer maintenant mettrait le menu dans le dossier resté sur place, et non sur la carte.

Remettez la carte et enregistrez à nouveau, ou choisissez Enregistrer sous pour enregistrer le menu ailleurs.</translation>
    </message>
    <message>
        <source>Nothing was saved: %1 is on the card at %2, which is no longer mounted there. A save now would put the menu into the folder left behind, not onto the card.

Put the card back and save again, or choose Save as to save the menu elsewhere.</source>
        <translation>Rien n’a été enregistré&#xa0;: %1 se trouve sur la carte montée sur %2, qui n’y est plus montée. Enregistrer maintenant mettrait le menu dans le dossier resté sur place, et non sur la carte.

Remettez la carte et enregistrez à nouveau, ou choisissez Enregistrer sous pour enregistrer le menu ailleurs.</translation>
    </message>
    <message>
        <source>%1 cannot be opened now: the disk or server that holds it does not answer. The menu in the window stays as it is.</source>
        <translation>Impossible d&apos;ouvrir %1 pour l&apos;instant : le disque ou le serveur qui le contient ne répond pas. Le menu de la fenêtre reste tel quel.</translation>
    </message>
    <message>
        <source>%1 (not responding)</source>
        <translation>%1 (ne répond pas)</translation>
    </message>
    <message>
        <source>The disk or server that holds the file does not answer.</source>
        <translation>Le disque ou le serveur qui contient le fichier ne répond pas.</translation>
    </message>
    <message>
        <source>Nothing was saved: the disk or server that holds %1 does not answer. Save again once it answers, or choose Save as to save the menu elsewhere.</source>
        <translation>Rien n&apos;a été enregistré : le disque ou le serveur qui contient %1 ne répond pas. Enregistrez de nouveau quand il répond, ou choisissez « Enregistrer sous » pour enregistrer le menu ailleurs.</translation>
    </message>
</context>
<context>
    <name>TMenuJson</name>
    <message>
        <source>malformed slot: the top level must be a JSON object</source>
        <translation>emplacement mal formé&#xa0;: le niveau supérieur doit être un objet JSON</translation>
    </message>
    <message>
        <source>malformed JSON at offset %1: %2</source>
        <translation>JSON mal formé à la position %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>malformed menu: the top level must be a JSON object</source>
        <translation>menu mal formé&#xa0;: le niveau supérieur doit être un objet JSON</translation>
    </message>
    <message numerus="yes">
        <source>an array of %n menus; a description holds one</source>
        <translation>
            <numerusform>un tableau de %n menu&#xa0;; une description en contient un seul</numerusform>
            <numerusform>un tableau de %n menus&#xa0;; une description en contient un seul</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;fileBytes&quot;: must be a string of hexadecimal digits, two for each byte</source>
        <translation>&quot;fileBytes&quot;&#xa0;: doit être une chaîne de chiffres hexadécimaux, deux par octet</translation>
    </message>
    <message>
        <source>&quot;file&quot;: must be a string</source>
        <translation>&quot;file&quot;&#xa0;: doit être une chaîne</translation>
    </message>
    <message>
        <source>&quot;slots&quot;: must be an array of at most %1 slots</source>
        <translation>&quot;slots&quot;&#xa0;: doit être un tableau d’au plus %1 emplacements</translation>
    </message>
    <message>
        <source>slot %1: given twice, by entries %2 and %3 of &quot;slots&quot;</source>
        <translation>emplacement %1&#xa0;: donné deux fois, par les entrées %2 et %3 de &quot;slots&quot;</translation>
    </message>
    <message>
        <source>entry %1 of &quot;slots&quot;, &quot;slot&quot;: must be a number from 1 to %2</source>
        <translation>entrée %1 de &quot;slots&quot;, &quot;slot&quot;&#xa0;: doit être un nombre de 1 à %2</translation>
    </message>
    <message>
        <source>slot %1</source>
        <translation>emplacement %1</translation>
    </message>
    <message>
        <source>slot</source>
        <translation>emplacement</translation>
    </message>
    <message>
        <source>%1: must be a JSON object</source>
        <translation>%1&#xa0;: doit être un objet JSON</translation>
    </message>
    <message>
        <source>%1, &quot;slot&quot;: must be a number from 1 to %2</source>
        <translation>%1, &quot;slot&quot;&#xa0;: doit être un nombre de 1 à %2</translation>
    </message>
    <message>
        <source>%1: must be true or false</source>
        <translation>%1&#xa0;: doit être true ou false</translation>
    </message>
    <message>
        <source>%1, &quot;kind&quot;: unknown kind %2; known are %3</source>
        <translation>%1, &quot;kind&quot;&#xa0;: type inconnu %2&#xa0;; les types connus sont %3</translation>
    </message>
    <message>
        <source>%1: must be a string</source>
        <translation>%1&#xa0;: doit être une chaîne</translation>
    </message>
    <message>
        <source>%1: holds a zero character, which would end it</source>
        <translation>%1&#xa0;: contient un caractère nul, qui y mettrait fin</translation>
    </message>
    <message>
        <source>%1: holds U+%2, a character outside Windows-1252</source>
        <translation>%1&#xa0;: contient U+%2, un caractère hors de Windows-1252</translation>
    </message>
    <message>
        <source>%1: %2 bytes, at most %3 fit</source>
        <translation>%1&#xa0;: %2 octets, au plus %3 tiennent</translation>
    </message>
    <message>
        <source>unknown field %1</source>
        <translation>champ inconnu %1</translation>
    </message>
    <message>
        <source>%1: unknown field %2</source>
        <translation>%1&#xa0;: champ inconnu %2</translation>
    </message>
    <message>
        <source>given twice; each field may be given only once</source>
        <translation>donné deux fois&#xa0;; chaque champ ne peut être donné qu’une fois</translation>
    </message>
    <message>
        <source>%1: given twice; each field may be given only once</source>
        <translation>%1&#xa0;: donné deux fois&#xa0;; chaque champ ne peut être donné qu’une fois</translation>
    </message>
    <message>
        <source>holds %1, half of a surrogate pair without its other half, which stands for no character</source>
        <translation>contient %1, une moitié de paire de substitution sans son autre moitié, qui ne représente aucun caractère</translation>
    </message>
    <message>
        <source>%1: holds %2, half of a surrogate pair without its other half, which stands for no character</source>
        <translation>%1&#xa0;: contient %2, une moitié de paire de substitution sans son autre moitié, qui ne représente aucun caractère</translation>
    </message>
    <message>
        <source>(none given)</source>
        <translation>(aucun donné)</translation>
    </message>
    <message>
        <source>(not a string)</source>
        <translation>(pas une chaîne)</translation>
    </message>
</context>
<context>
    <name>TMenuReader</name>
    <message numerus="yes">
        <source>it has %n bytes, a menu file has %1</source>
        <translation>
            <numerusform>il fait %n octet, un fichier de menu en fait %1</numerusform>
            <numerusform>il fait %n octets, un fichier de menu en fait %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: value %2 at offset %3, not 0 or 1</source>
        <translation>%1&#xa0;: valeur %2 à la position %3, au lieu de 0 ou 1</translation>
    </message>
    <message>
        <source>slot %1: unknown kind %2 at offset %3</source>
        <translation>emplacement %1&#xa0;: type inconnu %2 à la position %3</translation>
    </message>
    <message>
        <source>SMC option</source>
        <translation>option SMC</translation>
    </message>
    <message>
        <source>FXE icons option</source>
        <translation>option des icônes FXE</translation>
    </message>
    <message>
        <source>background option</source>
        <translation>option d’arrière-plan</translation>
    </message>
</context>
<context>
    <name>TProgramMessage</name>
    <message numerus="yes">
        <source>and %Ln more</source>
        <translation>
            <numerusform>et %Ln de plus</numerusform>
            <numerusform>et %Ln de plus</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TRefusedInputTip</name>
    <message>
        <source>%1 cannot be stored: menu files hold Windows-1252 characters only</source>
        <translation>%1 ne peut pas être enregistré&#xa0;: les fichiers de menu ne contiennent que des caractères Windows-1252</translation>
    </message>
</context>
<context>
    <name>TSaveDialog</name>
    <message>
        <source>RBM file (*.rbm)</source>
        <translation>Fichier RBM (*.rbm)</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation>Tous les fichiers (*.*)</translation>
    </message>
</context>
<context>
    <name>TSlotTiles</name>
    <message>
        <source>%1 selects. Double click: pick up. Drag: swap, with Ctrl: copy. Right click, %2: more.</source>
        <translation>%1 sélectionne. Double clic&#xa0;: prendre. Glisser&#xa0;: échanger, avec Ctrl&#xa0;: copier. Clic droit, %2&#xa0;: plus.</translation>
    </message>
    <message>
        <source>Slot %1, %2: %3, %4</source>
        <comment>kind, then name</comment>
        <translation>Emplacement %1, %2&#xa0;: %3, %4</translation>
    </message>
</context>
<context>
    <name>TTileDropPlan</name>
    <message>
        <source>&quot;%1&quot; is not a file that a slot boots: only FXE programs (.fxe), BIN images (.bin) and menu files (.rbm) are taken.</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas un fichier qu’un emplacement peut démarrer&#xa0;: seuls les programmes FXE (.fxe), les images BIN (.bin) et les fichiers de menu (.rbm) sont acceptés.</translation>
    </message>
    <message numerus="yes">
        <source>Nothing was dropped: %n file(s) cannot be put into a slot.</source>
        <translation>
            <numerusform>Rien n’a été déposé&#xa0;: %n fichier ne peut être placé dans aucun emplacement.</numerusform>
            <numerusform>Rien n’a été déposé&#xa0;: %n fichiers ne peuvent être placés dans aucun emplacement.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) did not fit: no empty slot was left for them.</source>
        <translation>
            <numerusform>%n fichier n’a pas trouvé de place&#xa0;: il ne restait aucun emplacement vide.</numerusform>
            <numerusform>%n fichiers n’ont pas trouvé de place&#xa0;: il ne restait aucun emplacement vide.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TTileDrops</name>
    <message>
        <source>Nothing was dropped: the disk or server that holds %1 does not answer.</source>
        <translation>Rien n&apos;a été déposé : le disque ou le serveur qui contient %1 ne répond pas.</translation>
    </message>
</context>
<context>
    <name>TUdisksUnmount</name>
    <message>
        <source>the system bus, through which UDisks2 unmounts cards, cannot be reached (%1)</source>
        <translation>le bus système, par lequel UDisks2 démonte les cartes, est injoignable (%1)</translation>
    </message>
    <message>
        <source>UDisks2, which unmounts cards for users, does not answer (%1)</source>
        <translation>UDisks2, qui démonte les cartes pour les utilisateurs, ne répond pas (%1)</translation>
    </message>
    <message>
        <source>UDisks2 sees no file system on its device</source>
        <translation>UDisks2 ne voit aucun système de fichiers sur son périphérique</translation>
    </message>
    <message>
        <source>UDisks2 does not manage its device</source>
        <translation>UDisks2 ne gère pas son périphérique</translation>
    </message>
</context>
</TS>
