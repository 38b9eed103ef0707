<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>EInOutError</name>
    <message>
        <source>Cannot save &quot;%1&quot;: %2 (error %3).</source>
        <translation>No se puede guardar «%1»: %2 (error %3).</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: %2 (error %3).</source>
        <translation>No se puede abrir «%1»: %2 (error %3).</translation>
    </message>
</context>
<context>
    <name>EMenuFormatError</name>
    <message>
        <source>&quot;%1&quot; is not a menu file: %2.</source>
        <translation>«%1» no es un archivo de menú: %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a menu description: %2.</source>
        <translation>«%1» no es una descripción de menú: %2.</translation>
    </message>
</context>
<context>
    <name>SlotClipboard</name>
    <message>
        <source>the clipboard</source>
        <translation>El portapapeles</translation>
    </message>
    <message>
        <source>it holds %1 bytes, more than the %2 that a slot can take</source>
        <translation>contiene %1 bytes, más de los %2 que admite una entrada</translation>
    </message>
</context>
<context>
    <name>SlotText</name>
    <message>
        <source>Nothing</source>
        <translation>Nada</translation>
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
        <translation>centro</translation>
    </message>
    <message>
        <source>top</source>
        <translation>arriba</translation>
    </message>
    <message>
        <source>upper left</source>
        <translation>arriba a la izquierda</translation>
    </message>
    <message>
        <source>left</source>
        <translation>izquierda</translation>
    </message>
    <message>
        <source>lower left</source>
        <translation>abajo a la izquierda</translation>
    </message>
    <message>
        <source>bottom</source>
        <translation>abajo</translation>
    </message>
    <message>
        <source>lower right</source>
        <translation>abajo a la derecha</translation>
    </message>
    <message>
        <source>right</source>
        <translation>derecha</translation>
    </message>
    <message>
        <source>upper right</source>
        <translation>arriba a la derecha</translation>
    </message>
    <message>
        <source>Slot %1, %2: %3</source>
        <translation>Entrada %1, %2: %3</translation>
    </message>
    <message>
        <source>Slot %1, %2: %3 from %4</source>
        <translation>Entrada %1, %2: %3 de %4</translation>
    </message>
    <message>
        <source>Slot %1, %2: %3 from %4, named %5</source>
        <translation>Entrada %1, %2: %3 de %4, con el título %5</translation>
    </message>
</context>
<context>
    <name>TBoundedRead</name>
    <message>
        <source>not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2.</source>
        <translation>No se puede leer «%1»: %2.</translation>
    </message>
</context>
<context>
    <name>TCard</name>
    <message>
        <source>No folder stands for the card.</source>
        <translation>Ninguna carpeta representa la tarjeta.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; does not exist.</source>
        <translation>«%1» no existe.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not on the card in &quot;%2&quot;.</source>
        <translation>«%1» no está en la tarjeta de «%2».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder; a slot boots a file.</source>
        <translation>«%1» es una carpeta; una entrada arranca un archivo.</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; holds a backslash, which separates folders on the card.</source>
        <translation>El nombre «%1» contiene una barra invertida, que separa las carpetas en la tarjeta.</translation>
    </message>
    <message>
        <source>The path %1 holds the character &quot;%2&quot; (U+%3), which a menu file cannot hold.</source>
        <translation>La ruta %1 contiene el carácter «%2» (U+%3), que un archivo de menú no puede guardar.</translation>
    </message>
    <message numerus="yes">
        <source>The path %1 has %n characters; a slot holds at most %2.</source>
        <translation>
            <numerusform>La ruta %1 tiene %n carácter; una entrada admite como máximo %2.</numerusform>
            <numerusform>La ruta %1 tiene %n caracteres; una entrada admite como máximo %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>present on the card</source>
        <translation>presente en la tarjeta</translation>
    </message>
    <message>
        <source>missing on the card</source>
        <translation>ausente de la tarjeta</translation>
    </message>
    <message>
        <source>a folder on the card, not a file</source>
        <translation>una carpeta en la tarjeta, no un archivo</translation>
    </message>
    <message>
        <source>not on the card: it does not begin with gp:\</source>
        <translation>fuera de la tarjeta: no empieza por gp:\</translation>
    </message>
    <message>
        <source>gp:\ stands for %1</source>
        <translation>gp:\ representa %1</translation>
    </message>
    <message>
        <source>Present on the card as %1.</source>
        <translation>Presente en la tarjeta como %1.</translation>
    </message>
    <message>
        <source>%1 %2.</source>
        <comment>a target&apos;s state, then the card&apos;s folder</comment>
        <translation>%1 %2.</translation>
    </message>
    <message>
        <source>not a regular file on the card but a pipe, a device or a socket</source>
        <translation>no es un archivo normal en la tarjeta, sino una tubería, un dispositivo o un socket</translation>
    </message>
    <message>
        <source>on the card but cannot be read</source>
        <translation>en la tarjeta, pero no se puede leer</translation>
    </message>
</context>
<context>
    <name>TCardCheck</name>
    <message>
        <source>%1, from slot %2 of %3</source>
        <comment>a sub-menu&apos;s path on the card, the slot and the menu file that lead to it</comment>
        <translation>%1, desde la casilla %2 de %3</translation>
    </message>
    <message>
        <source>slot %1, %2: %3 is missing on the card</source>
        <translation>casilla %1, %2: %3 no está en la tarjeta</translation>
    </message>
    <message>
        <source>slot %1, %2: %3 is a folder on the card, not a file</source>
        <translation>casilla %1, %2: %3 es una carpeta en la tarjeta, no un archivo</translation>
    </message>
    <message>
        <source>slot %1, %2: %3 is not on the card: it does not begin with gp:\</source>
        <translation>casilla %1, %2: %3 no está en la tarjeta, porque no empieza por gp:\</translation>
    </message>
    <message>
        <source>slot %1, %2: %3 is not a regular file on the card but a pipe, a device or a socket</source>
        <translation>casilla %1, %2: %3 no es un archivo normal en la tarjeta, sino una tubería, un dispositivo o un socket</translation>
    </message>
    <message>
        <source>slot %1, %2: %3 is on the card but cannot be read</source>
        <translation>casilla %1, %2: %3 está en la tarjeta, pero no se puede leer</translation>
    </message>
    <message>
        <source>background: %1 is missing on the card</source>
        <translation>fondo: %1 no está en la tarjeta</translation>
    </message>
    <message>
        <source>background: %1 is a folder on the card, not a file</source>
        <translation>fondo: %1 es una carpeta en la tarjeta, no un archivo</translation>
    </message>
    <message>
        <source>background: %1 is not a regular file on the card but a pipe, a device or a socket</source>
        <translation>fondo: %1 no es un archivo normal en la tarjeta, sino una tubería, un dispositivo o un socket</translation>
    </message>
    <message>
        <source>background: %1 is on the card but cannot be read</source>
        <translation>fondo: %1 está en la tarjeta, pero no se puede leer</translation>
    </message>
    <message>
        <source>slot %1, %2: %3 links back to %4, which was already checked</source>
        <translation>casilla %1, %2: %3 lleva de vuelta a %4, que ya se ha comprobado</translation>
    </message>
    <message>
        <source>slot %1, %2: the path is empty, so it names nothing on the card</source>
        <translation>casilla %1, %2: la ruta está vacía, así que no nombra nada en la tarjeta</translation>
    </message>
</context>
<context>
    <name>TCardCheckWindow</name>
    <message>
        <source>Check card</source>
        <translation>Comprobar la tarjeta</translation>
    </message>
    <message>
        <source>Card report</source>
        <translation>Informe de la tarjeta</translation>
    </message>
    <message>
        <source>The card is not mounted, so nothing on it can be checked. %1.</source>
        <translation>La tarjeta no está montada, así que no se puede comprobar nada en ella. %1.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message numerus="yes">
        <source>Checking %1 and the menus below it on the card: %Ln menu(s) checked…</source>
        <translation>
            <numerusform>Comprobando %1 y los menús que hay debajo en la tarjeta: %Ln menú comprobado…</numerusform>
            <numerusform>Comprobando %1 y los menús que hay debajo en la tarjeta: %Ln menús comprobados…</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped after %Ln menu(s); the menus below them were not all checked.</source>
        <translation>
            <numerusform>Detenido tras %Ln menú; no se han comprobado todos los menús que hay debajo.</numerusform>
            <numerusform>Detenido tras %Ln menús; no se han comprobado todos los menús que hay debajo.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>No problems found in %Ln menu(s).</source>
        <translation>
            <numerusform>No se han encontrado problemas en %Ln menú.</numerusform>
            <numerusform>No se han encontrado problemas en %Ln menús.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Problems found in %1 of %Ln menu(s).</source>
        <translation>
            <numerusform>Se han encontrado problemas en %1 de %Ln menú.</numerusform>
            <numerusform>Se han encontrado problemas en %1 de %Ln menús.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 Activate an entry to open its menu.</source>
        <comment>the check&apos;s summary, then a hint</comment>
        <translation>%1 Active una entrada para abrir su menú.</translation>
    </message>
</context>
<context>
    <name>TCardCopies</name>
    <message>
        <source>unknown</source>
        <translation>desconocido</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made on the card.</source>
        <translation>No se puede crear la carpeta %1 en la tarjeta.</translation>
    </message>
    <message>
        <source>Copying %1 onto the card
%2 of %3, %4/s</source>
        <translation>Copiando %1 a la tarjeta
%2 de %3, %4/s</translation>
    </message>
    <message>
        <source>No name for %1 fits into %2: a slot&apos;s path holds at most %3 characters.</source>
        <translation>Ningún nombre para %1 cabe en %2: la ruta de una entrada admite como máximo %3 caracteres.</translation>
    </message>
    <message>
        <source>%1 is not copied onto the card. %2</source>
        <translation>%1 no se copia a la tarjeta. %2</translation>
    </message>
    <message>
        <source>It is named %1 on the card. %2</source>
        <translation>En la tarjeta se llama %1. %2</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Choose &amp;folder…</source>
        <translation>Elegir &amp;carpeta…</translation>
    </message>
    <message>
        <source>%1 is on the card already, with other content. Replace it with %2?</source>
        <translation>%1 ya está en la tarjeta, con otro contenido. ¿Reemplazarlo por %2?</translation>
    </message>
    <message>
        <source>Keeping both names the copy %1.</source>
        <translation>Si se conservan ambos, la copia se llama %1.</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Reemplazar</translation>
    </message>
    <message>
        <source>&amp;Keep both</source>
        <translation>&amp;Conservar ambos</translation>
    </message>
    <message>
        <source>The folder on the card to copy into</source>
        <translation>La carpeta de la tarjeta en la que copiar</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a folder on the card that a slot&apos;s path can name.</source>
        <translation>«%1» no es una carpeta de la tarjeta que la ruta de una entrada pueda nombrar.</translation>
    </message>
    <message>
        <source>Copy %1 (%2) onto the card %3 into %4?
%5 free on the card.</source>
        <translation>¿Copiar %1 (%2) a la tarjeta %3 en %4?
%5 libres en la tarjeta.</translation>
    </message>
    <message>
        <source>The card is not mounted at %1: nothing is copied onto it. Put the card back and try again.</source>
        <translation>La tarjeta no está montada en %1: no se copia nada en ella. Vuelva a insertar la tarjeta e inténtelo de nuevo.</translation>
    </message>
</context>
<context>
    <name>TCardCopy</name>
    <message numerus="yes">
        <source>With &quot;%1&quot; the path would be longer than the %n characters that a slot holds.</source>
        <translation>
            <numerusform>Con «%1» la ruta superaría el %n carácter que admite una entrada.</numerusform>
            <numerusform>Con «%1» la ruta superaría los %n caracteres que admite una entrada.</numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2.</source>
        <translation>No se puede leer «%1»: %2.</translation>
    </message>
    <message>
        <source>Cannot copy onto the card as &quot;%1&quot;: %2.</source>
        <translation>No se puede copiar a la tarjeta como «%1»: %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds characters that a FAT card or a menu file cannot hold.</source>
        <translation>«%1» contiene caracteres que una tarjeta FAT o un archivo de menú no admiten.</translation>
    </message>
    <message>
        <source>Needs %1, the card has %2 free.</source>
        <translation>Necesita %1, la tarjeta tiene %2 libres.</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
</context>
<context>
    <name>TCardEject</name>
    <message>
        <source>Finishing writes…</source>
        <translation>Terminando las escrituras…</translation>
    </message>
    <message>
        <source>%1 cannot be ejected here: %2.</source>
        <translation>%1 no se puede expulsar aquí: %2.</translation>
    </message>
    <message>
        <source>it is a FUSE mount of another user, which only that user can end</source>
        <translation>es un montaje FUSE de otro usuario, que solo ese usuario puede desmontar</translation>
    </message>
    <message>
        <source>its file system (%1) is neither on a device that UDisks2 manages nor a FUSE mount of yours, so only the system&apos;s administrator can unmount it</source>
        <translation>su sistema de archivos (%1) no está en un dispositivo que gestione UDisks2 ni es un montaje FUSE suyo, así que solo el administrador del sistema puede desmontarlo</translation>
    </message>
    <message>
        <source>Save changes to %1 before ejecting the card?</source>
        <translation>¿Guardar los cambios de %1 antes de expulsar la tarjeta?</translation>
    </message>
    <message>
        <source>the card did not take every write (%1)</source>
        <translation>la tarjeta no aceptó todas las escrituras (%1)</translation>
    </message>
    <message>
        <source>%1 can now be removed safely.</source>
        <translation>%1 ya se puede retirar con seguridad.</translation>
    </message>
    <message>
        <source>%1 was unmounted, but its drive could not be powered off: %2</source>
        <translation>%1 se desmontó, pero su unidad no se pudo apagar: %2</translation>
    </message>
    <message>
        <source>%1 could not be ejected: %2</source>
        <translation>%1 no se pudo expulsar: %2</translation>
    </message>
    <message>
        <source>%1 is still in use and was not ejected, though no program that this user may look at holds a file open on it. Close whatever uses it, then eject the card again.</source>
        <translation>%1 aún está en uso y no se expulsó, aunque ningún programa que este usuario pueda ver tiene un archivo abierto en ella. Cierre lo que la use y vuelva a expulsar la tarjeta.</translation>
    </message>
    <message>
        <source>%1 (process %2)</source>
        <translation>%1 (proceso %2)</translation>
    </message>
    <message>
        <source>%1 is still in use and was not ejected. These programs hold files open on it:
%2
Close the files or the programs, then eject the card again.</source>
        <translation>%1 aún está en uso y no se expulsó. Estos programas tienen archivos abiertos en ella:
%2
Cierre los archivos o los programas y vuelva a expulsar la tarjeta.</translation>
    </message>
</context>
<context>
    <name>TCardLine</name>
    <message>
        <source>No card</source>
        <translation>Sin tarjeta</translation>
    </message>
    <message>
        <source>Card without a label:</source>
        <translation>Tarjeta sin etiqueta:</translation>
    </message>
    <message>
        <source>Card %1:</source>
        <translation>Tarjeta %1:</translation>
    </message>
    <message>
        <source>Card in use</source>
        <translation>Tarjeta en uso</translation>
    </message>
    <message>
        <source>gp:\ stands for %1</source>
        <translation>gp:\ representa %1</translation>
    </message>
    <message>
        <source>No folder stands for the card (gp:\) yet.</source>
        <translation>Todavía ninguna carpeta representa la tarjeta (gp:\).</translation>
    </message>
    <message>
        <source>Card not mounted:</source>
        <translation>Tarjeta no montada:</translation>
    </message>
    <message>
        <source>Card %1 not mounted:</source>
        <translation>Tarjeta %1 no montada:</translation>
    </message>
    <message>
        <source>Card, label unknown:</source>
        <translation>Tarjeta, etiqueta desconocida:</translation>
    </message>
    <message>
        <source>The card is not mounted.</source>
        <translation>La tarjeta no está montada.</translation>
    </message>
    <message>
        <source>%1 free of %2</source>
        <translation>%1 libres de %2</translation>
    </message>
    <message>
        <source>Card not responding:</source>
        <translation>La tarjeta no responde:</translation>
    </message>
    <message>
        <source>Card %1 not responding:</source>
        <translation>La tarjeta %1 no responde:</translation>
    </message>
    <message>
        <source>The card&apos;s file system does not answer; the card is looked at again once it does.</source>
        <translation>El sistema de archivos de la tarjeta no responde; la tarjeta se vuelve a examinar en cuanto responda.</translation>
    </message>
</context>
<context>
    <name>TCardPicker</name>
    <message>
        <source>Choose on the card</source>
        <translation>Elegir en la tarjeta</translation>
    </message>
    <message>
        <source>Choose the %1 on the card (%2)</source>
        <translation>Elegir el %1 en la tarjeta (%2)</translation>
    </message>
    <message>
        <source>Choose the %1 on the card (asks first for the card&apos;s folder)</source>
        <translation>Elegir el %1 en la tarjeta (pregunta antes por la carpeta de la tarjeta)</translation>
    </message>
    <message>
        <source>The folder of the card (gp:\)</source>
        <translation>La carpeta de la tarjeta (gp:\)</translation>
    </message>
    <message>
        <source>Menu files</source>
        <translation>Archivos de menú</translation>
    </message>
    <message>
        <source>%1 files</source>
        <translation>Archivos %1</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Choose the BIN file on the card</source>
        <translation>Elegir el archivo BIN en la tarjeta</translation>
    </message>
    <message>
        <source>Choose the menu file on the card</source>
        <translation>Elegir el archivo de menú en la tarjeta</translation>
    </message>
    <message>
        <source>Choose the FXE file on the card</source>
        <translation>Elegir el archivo FXE en la tarjeta</translation>
    </message>
</context>
<context>
    <name>TCardSession</name>
    <message>
        <source>The check follows a menu file and the menus below it on the card. Open or save a menu first.</source>
        <translation>La comprobación sigue un archivo de menú y los menús que hay debajo en la tarjeta. Abra o guarde primero un menú.</translation>
    </message>
    <message>
        <source>gp:\gpetc\boot.gif is %1. %2.</source>
        <translation>gp:\gpetc\boot.gif: %1. %2.</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 en %2</translation>
    </message>
    <message>
        <source>No other card found</source>
        <translation>No se encontró otra tarjeta</translation>
    </message>
    <message>
        <source>The card is not mounted. %1.</source>
        <translation>La tarjeta no está montada. %1.</translation>
    </message>
    <message>
        <source>in &quot;%1&quot;</source>
        <translation>en «%1»</translation>
    </message>
    <message>
        <source>Nothing was done: the card %1 does not answer, as the disk or server that holds it has stopped responding. Try again once the card line no longer says that it is not responding.</source>
        <translation>No se hizo nada: la tarjeta %1 no responde, porque el disco o el servidor que la contiene ha dejado de responder. Vuelva a intentarlo cuando la línea de la tarjeta ya no diga que no responde.</translation>
    </message>
</context>
<context>
    <name>TCommands</name>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>&amp;Abrir…</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Abrir &amp;reciente</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Save &amp;as…</source>
        <translation>Guardar &amp;como…</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>Re&amp;do</source>
        <translation>Re&amp;hacer</translation>
    </message>
    <message>
        <source>A&amp;bout ZIR eruvu</source>
        <translation>Ac&amp;erca de ZIR eruvu</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Órdenes</translation>
    </message>
    <message>
        <source>Select slot</source>
        <translation>Seleccionar entrada</translation>
    </message>
    <message>
        <source>Slot menu</source>
        <translation>Menú de la entrada</translation>
    </message>
    <message>
        <source>Choose Explorer</source>
        <translation>Elegir Explorer</translation>
    </message>
    <message>
        <source> or </source>
        <translation> o </translation>
    </message>
    <message>
        <source>Set &amp;card folder…</source>
        <translation>Elegir la carpe&amp;ta de la tarjeta…</translation>
    </message>
    <message>
        <source>&amp;Forget card</source>
        <translation>Ol&amp;vidar la tarjeta</translation>
    </message>
    <message>
        <source>Chec&amp;k card…</source>
        <translation>Com&amp;probar la tarjeta…</translation>
    </message>
    <message>
        <source>Choose on the card</source>
        <translation>Elegir en la tarjeta</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>a command and its keys</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <comment>the step undone</comment>
        <translation>&amp;Deshacer %1</translation>
    </message>
    <message>
        <source>Re&amp;do %1</source>
        <comment>the step redone</comment>
        <translation>Re&amp;hacer %1</translation>
    </message>
    <message>
        <source>Us&amp;e card found</source>
        <translation>&amp;Usar tarjeta encontrada</translation>
    </message>
    <message>
        <source>E&amp;ject card</source>
        <translation>E&amp;xpulsar la tarjeta</translation>
    </message>
    <message>
        <source>&amp;Pick up</source>
        <translation>&amp;Tomar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>P&amp;aste</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>&amp;Vaciar</translation>
    </message>
    <message>
        <source>&amp;Swap with</source>
        <translation>&amp;Intercambiar con</translation>
    </message>
    <message>
        <source>&amp;Open sub-menu</source>
        <translation>&amp;Abrir el submenú</translation>
    </message>
    <message>
        <source>&amp;%1 %2</source>
        <comment>a slot&apos;s number, its mnemonic, and place</comment>
        <translation>&amp;%1 %2</translation>
    </message>
    <message>
        <source>&amp;Manual</source>
        <translation>&amp;Manual</translation>
    </message>
</context>
<context>
    <name>TFileAttributes</name>
    <message>
        <source>the new file&apos;s extended attributes cannot be listed</source>
        <translation>no se pueden enumerar los atributos extendidos del archivo nuevo</translation>
    </message>
    <message>
        <source>the extended attribute %1 cannot be kept</source>
        <translation>no se puede conservar el atributo extendido %1</translation>
    </message>
    <message>
        <source>the extended attribute %1, which the file did not have, cannot be removed</source>
        <translation>no se puede quitar el atributo extendido %1, que el archivo no tenía</translation>
    </message>
    <message>
        <source>the new file&apos;s flags cannot be read</source>
        <translation>no se pueden leer los indicadores del archivo nuevo</translation>
    </message>
    <message>
        <source>the file&apos;s flags cannot be kept</source>
        <translation>no se pueden conservar los indicadores del archivo</translation>
    </message>
    <message>
        <source>the file&apos;s extended attributes cannot be listed</source>
        <translation>no se pueden enumerar los atributos extendidos del archivo</translation>
    </message>
    <message>
        <source>the extended attribute %1 cannot be read</source>
        <translation>no se puede leer el atributo extendido %1</translation>
    </message>
    <message>
        <source>the file&apos;s flags cannot be read</source>
        <translation>no se pueden leer los indicadores del archivo</translation>
    </message>
</context>
<context>
    <name>TFileName</name>
    <message>
        <source>the name holds a zero character, which no file name can hold</source>
        <translation>el nombre contiene un carácter nulo, que ningún nombre de archivo puede contener</translation>
    </message>
    <message>
        <source>the name holds U+FFFD, which stands in for characters that were lost on the way, so it may not name the file that was meant</source>
        <translation>el nombre contiene U+FFFD, que sustituye a caracteres perdidos por el camino, así que puede no nombrar el archivo deseado</translation>
    </message>
    <message>
        <source>the name holds a lone surrogate, which stands for no character and no byte of a file name</source>
        <translation>el nombre contiene un suplente aislado, que no representa ningún carácter ni ningún byte de un nombre de archivo</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message numerus="yes">
        <source>Only %n characters fit: menu files hold a path of at most %n characters</source>
        <translation>
            <numerusform>Solo cabe %n carácter: los archivos de menú guardan una ruta de %n carácter como máximo</numerusform>
            <numerusform>Solo caben %n caracteres: los archivos de menú guardan una ruta de %n caracteres como máximo</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Only %n characters fit: menu files hold a name of at most %n characters</source>
        <translation>
            <numerusform>Solo cabe %n carácter: los archivos de menú guardan un título de %n carácter como máximo</numerusform>
            <numerusform>Solo caben %n caracteres: los archivos de menú guardan un título de %n caracteres como máximo</numerusform>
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
        <translation>Nada</translation>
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
        <translation>Cargar iconos de FXE</translation>
    </message>
    <message>
        <source>Name :</source>
        <translation>Título:</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Cambiar</translation>
    </message>
    <message>
        <source>General options</source>
        <translation>Opciones generales</translation>
    </message>
    <message>
        <source>Load gp:\gpetc\boot.gif as background</source>
        <translation>Cargar gp:\gpetc\boot.gif como fondo</translation>
    </message>
    <message>
        <source>Initialize the SMC on boot (slow down the boot)</source>
        <translation>Inicializar la SMC al arrancar (más lento)</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Guard. como</translation>
    </message>
    <message>
        <source>About ZIR eruvu</source>
        <translation>Acerca de ZIR eruvu</translation>
    </message>
    <message>
        <source>ZIR eruvu %1
%2

(c) 2026 ZIR team
www.example.org</source>
        <translation>ZIR eruvu %1
%2

(c) 2026 el equipo ZIR
www.example.org</translation>
    </message>
    <message>
        <source>Designs the nine-entry boot menu of a handheld game console.</source>
        <translation>Diseña el menú de arranque de nueve entradas de una consola portátil.</translation>
    </message>
    <message>
        <source>Empty tile</source>
        <translation>Casilla vacía</translation>
    </message>
    <message>
        <source>Save changes to %1 before closing?</source>
        <translation>¿Guardar los cambios de %1 antes de cerrar?</translation>
    </message>
</context>
<context>
    <name>TFreeSpace</name>
    <message numerus="yes">
        <source>%n bytes</source>
        <translation>
            <numerusform>%n byte</numerusform>
            <numerusform>%n bytes</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: the card is full</source>
        <translation>%1: la tarjeta está llena</translation>
    </message>
    <message>
        <source>%1: the disk is full</source>
        <translation>%1: el disco está lleno</translation>
    </message>
    <message>
        <source>%1: the card is full; %2 free</source>
        <translation>%1: la tarjeta está llena; %2 libres</translation>
    </message>
    <message>
        <source>%1: the disk is full; %2 free</source>
        <translation>%1: el disco está lleno; %2 libres</translation>
    </message>
</context>
<context>
    <name>TFuseUnmount</name>
    <message>
        <source>neither fusermount3 nor fusermount is installed</source>
        <translation>no está instalado ni fusermount3 ni fusermount</translation>
    </message>
</context>
<context>
    <name>TKindChoice</name>
    <message>
        <source>%1 path</source>
        <translation>Ruta %1</translation>
    </message>
    <message>
        <source>%1 name</source>
        <translation>Título %1</translation>
    </message>
</context>
<context>
    <name>TManualWindow</name>
    <message>
        <source>ZIR eruvu manual</source>
        <translation>Manual de ZIR eruvu</translation>
    </message>
    <message>
        <source>The manual was not found. It is looked for as:

%1

The manual pages tell the essentials: man zir-eruvu, man rbmtool.</source>
        <translation>No se encontró el manual. Se busca como:

%1

Lo esencial está en las páginas de manual: man zir-eruvu, man rbmtool.</translation>
    </message>
</context>
<context>
    <name>TMenuEditor</name>
    <message>
        <source>Change slot %1</source>
        <translation>Cambiar la entrada %1</translation>
    </message>
    <message>
        <source>Set the boot options</source>
        <translation>Ajustar las opciones de arranque</translation>
    </message>
    <message>
        <source>Swap slots %1 and %2</source>
        <translation>Intercambiar las entradas %1 y %2</translation>
    </message>
    <message>
        <source>Copy slot %1 to slot %2</source>
        <translation>Copiar la entrada %1 a la entrada %2</translation>
    </message>
    <message>
        <source>Paste into slot %1</source>
        <translation>Pegar en la entrada %1</translation>
    </message>
    <message>
        <source>Clear slot %1</source>
        <translation>Vaciar la entrada %1</translation>
    </message>
    <message numerus="yes">
        <source>Drop %n file(s) on slot %1</source>
        <translation>
            <numerusform>Soltar %n archivo en la entrada %1</numerusform>
            <numerusform>Soltar %n archivos en la entrada %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Drop %n file(s) on slot %1 (the file stays on the card)</source>
        <translation>
            <numerusform>Soltar %n archivo en la entrada %1 (el archivo queda en la tarjeta)</numerusform>
            <numerusform>Soltar %n archivos en la entrada %1 (los archivos quedan en la tarjeta)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TMenuFile</name>
    <message>
        <source>%1: &quot;%2&quot; is a symbolic link of user %3 in the shared folder &quot;%4&quot;, which everyone may write to; such a link is followed only when it is yours or the folder owner&apos;s</source>
        <translation>%1: «%2» es un enlace simbólico del usuario %3 en la carpeta compartida «%4», en la que todos pueden escribir; un enlace así solo se sigue si es suyo o del propietario de la carpeta</translation>
    </message>
    <message>
        <source>%1: the name is a symbolic link to &quot;%2&quot;, which does not exist, and a save creates no file through a link</source>
        <translation>%1: el nombre es un enlace simbólico a «%2», que no existe, y al guardar no se crea ningún archivo a través de un enlace</translation>
    </message>
    <message>
        <source>not a regular file; only a file is replaced</source>
        <translation>no es un archivo normal; solo se reemplaza un archivo</translation>
    </message>
    <message numerus="yes">
        <source>the file has %n names (hard links), and saving would part them</source>
        <translation>
            <numerusform>el archivo tiene %n nombre (enlaces duros), y guardar los separaría</numerusform>
            <numerusform>el archivo tiene %n nombres (enlaces duros), y guardar los separaría</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: the folder &quot;%2&quot; is append-only, so no file in it can be replaced</source>
        <translation>%1: la carpeta «%2» solo admite añadir, así que no se puede reemplazar ningún archivo en ella</translation>
    </message>
    <message>
        <source>%1: the folder &quot;%2&quot; does not let you create files in it</source>
        <translation>%1: la carpeta «%2» no le permite crear archivos en ella</translation>
    </message>
    <message>
        <source>%1: the file belongs to user %2 and group %3, and a new file of yours cannot keep them</source>
        <translation>%1: el archivo pertenece al usuario %2 y al grupo %3, y un archivo nuevo suyo no puede conservarlos</translation>
    </message>
    <message>
        <source>%1: the file&apos;s permissions %2 cannot be kept</source>
        <translation>%1: no se pueden conservar los permisos %2 del archivo</translation>
    </message>
    <message>
        <source>%1; the temporary file &quot;%2&quot; is left over and could not be removed (%3)</source>
        <translation>%1; el archivo temporal «%2» ha quedado y no se ha podido eliminar (%3)</translation>
    </message>
</context>
<context>
    <name>TMenuFileLock</name>
    <message numerus="yes">
        <source>another program has been changing this menu file for %n second(s) and has not finished; nothing was saved, try again</source>
        <translation>
            <numerusform>otro programa lleva %n segundo cambiando este archivo de menú y no ha terminado; no se ha guardado nada, inténtelo de nuevo</numerusform>
            <numerusform>otro programa lleva %n segundos cambiando este archivo de menú y no ha terminado; no se ha guardado nada, inténtelo de nuevo</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TMenuFiles</name>
    <message>
        <source>Untitled</source>
        <translation>Sin título</translation>
    </message>
    <message>
        <source>Save changes to %1 before starting a new menu?</source>
        <translation>¿Guardar los cambios de %1 antes de empezar un menú nuevo?</translation>
    </message>
    <message>
        <source>Save changes to %1 before opening %2?</source>
        <translation>¿Guardar los cambios de %1 antes de abrir %2?</translation>
    </message>
    <message>
        <source>Save changes to %1 before opening another menu?</source>
        <translation>¿Guardar los cambios de %1 antes de abrir otro menú?</translation>
    </message>
    <message>
        <source>%1 has been changed by another program since it was opened or saved here. Overwrite it with this menu?</source>
        <translation>%1 ha sido modificado por otro programa desde que se abrió o guardó aquí. ¿Sobrescribirlo con este menú?</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>&amp;Sobrescribir</translation>
    </message>
    <message>
        <source>Save &amp;as…</source>
        <translation>Guardar &amp;como…</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>&amp;Recargar</translation>
    </message>
    <message>
        <source>%1 (gone: choose to remove)</source>
        <translation>%1 (ya no existe: elegir para quitar)</translation>
    </message>
    <message>
        <source>The file is no longer there.</source>
        <translation>El archivo ya no existe.</translation>
    </message>
    <message>
        <source>No recent files</source>
        <translation>No hay archivos recientes</translation>
    </message>
    <message>
        <source>Nothing was saved: the folder of %1 is no longer on the file system at %2 that held it when the menu was opened or last saved; a disk taken out leaves an empty folder behind.

Put the disk back and save again, or choose Save as to save the menu elsewhere.</source>
        <translation>No se ha guardado nada: la carpeta de %1 ya no está en el sistema de archivos montado en %2 que la contenía al abrir o guardar el menú por última vez; un disco retirado deja atrás una carpeta vacía.

Vuelva a insertar el disco y guarde de nuevo, o elija Guardar como para guardar el menú en otro lugar.</translation>
    </message>
    <message>
        <source>Nothing was saved: %1 is on the card &quot;%2&quot;, which is no longer mounted at %3. A save now would put the menu into the folder left behind, not onto the card.

Put the card back and save again, or choose Save as to save the menu elsewhere.</source>
        <translation>No se ha guardado nada: %1 está en la tarjeta «%2», que ya no está montada en %3. Guardar ahora pondría el menú en la carpeta que quedó atrás, no en la tarjeta.

Vuelva a insertar la tarjeta y guarde de nuevo, o elija Guardar como para guardar el menú en otro lugar.</translation>
    </message>
    <message>
        <source>Nothing was saved: %1 is on the card at %2, which is no longer mounted there. A save now would put the menu into the folder left behind, not onto the card.

Put the card back and save again, or choose Save as to save the menu elsewhere.</source>
        <translation>No se ha guardado nada: %1 está en la tarjeta montada en %2, que ya no está montada allí. Guardar ahora pondría el menú en la carpeta que quedó atrás, no en la tarjeta.

Vuelva a insertar la tarjeta y guarde de nuevo, o elija Guardar como para guardar el menú en otro lugar.</translation>
    </message>
    <message>
        <source>%1 cannot be opened now: the disk or server that holds it does not answer. The menu in the window stays as it is.</source>
        <translation>No se puede abrir %1 ahora: el disco o el servidor que lo contiene no responde. El menú de la ventana se queda como está.</translation>
    </message>
    <message>
        <source>%1 (not responding)</source>
        <translation>%1 (no responde)</translation>
    </message>
    <message>
        <source>The disk or server that holds the file does not answer.</source>
        <translation>El disco o el servidor que contiene el archivo no responde.</translation>
    </message>
    <message>
        <source>Nothing was saved: the disk or server that holds %1 does not answer. Save again once it answers, or choose Save as to save the menu elsewhere.</source>
        <translation>No se guardó nada: el disco o el servidor que contiene %1 no responde. Guarde de nuevo cuando responda, o elija «Guardar como» para guardar el menú en otro lugar.</translation>
    </message>
</context>
<context>
    <name>TMenuJson</name>
    <message>
        <source>malformed slot: the top level must be a JSON object</source>
        <translation>entrada mal formada: el nivel superior debe ser un objeto JSON</translation>
    </message>
    <message>
        <source>malformed JSON at offset %1: %2</source>
        <translation>JSON mal formado en la posición %1: %2</translation>
    </message>
    <message>
        <source>malformed menu: the top level must be a JSON object</source>
        <translation>menú mal formado: el nivel superior debe ser un objeto JSON</translation>
    </message>
    <message numerus="yes">
        <source>an array of %n menus; a description holds one</source>
        <translation>
            <numerusform>una matriz de %n menú; una descripción contiene uno</numerusform>
            <numerusform>una matriz de %n menús; una descripción contiene uno</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;fileBytes&quot;: must be a string of hexadecimal digits, two for each byte</source>
        <translation>&quot;fileBytes&quot;: debe ser una cadena de dígitos hexadecimales, dos por cada byte</translation>
    </message>
    <message>
        <source>&quot;file&quot;: must be a string</source>
        <translation>&quot;file&quot;: debe ser una cadena</translation>
    </message>
    <message>
        <source>&quot;slots&quot;: must be an array of at most %1 slots</source>
        <translation>&quot;slots&quot;: debe ser una matriz de %1 entradas como máximo</translation>
    </message>
    <message>
        <source>slot %1: given twice, by entries %2 and %3 of &quot;slots&quot;</source>
        <translation>entrada %1: indicada dos veces, por los elementos %2 y %3 de &quot;slots&quot;</translation>
    </message>
    <message>
        <source>entry %1 of &quot;slots&quot;, &quot;slot&quot;: must be a number from 1 to %2</source>
        <translation>elemento %1 de &quot;slots&quot;, &quot;slot&quot;: debe ser un número del 1 al %2</translation>
    </message>
    <message>
        <source>slot %1</source>
        <translation>entrada %1</translation>
    </message>
    <message>
        <source>slot</source>
        <translation>entrada</translation>
    </message>
    <message>
        <source>%1: must be a JSON object</source>
        <translation>%1: debe ser un objeto JSON</translation>
    </message>
    <message>
        <source>%1, &quot;slot&quot;: must be a number from 1 to %2</source>
        <translation>%1, &quot;slot&quot;: debe ser un número del 1 al %2</translation>
    </message>
    <message>
        <source>%1: must be true or false</source>
        <translation>%1: debe ser true o false</translation>
    </message>
    <message>
        <source>%1, &quot;kind&quot;: unknown kind %2; known are %3</source>
        <translation>%1, &quot;kind&quot;: tipo desconocido %2; los conocidos son %3</translation>
    </message>
    <message>
        <source>%1: must be a string</source>
        <translation>%1: debe ser una cadena</translation>
    </message>
    <message>
        <source>%1: holds a zero character, which would end it</source>
        <translation>%1: contiene un carácter nulo, que lo terminaría</translation>
    </message>
    <message>
        <source>%1: holds U+%2, a character outside Windows-1252</source>
        <translation>%1: contiene U+%2, un carácter fuera de Windows-1252</translation>
    </message>
    <message>
        <source>%1: %2 bytes, at most %3 fit</source>
        <translation>%1: %2 bytes, caben como máximo %3</translation>
    </message>
    <message>
        <source>unknown field %1</source>
        <translation>campo desconocido %1</translation>
    </message>
    <message>
        <source>%1: unknown field %2</source>
        <translation>%1: campo desconocido %2</translation>
    </message>
    <message>
        <source>given twice; each field may be given only once</source>
        <translation>indicado dos veces; cada campo solo puede indicarse una vez</translation>
    </message>
    <message>
        <source>%1: given twice; each field may be given only once</source>
        <translation>%1: indicado dos veces; cada campo solo puede indicarse una vez</translation>
    </message>
    <message>
        <source>holds %1, half of a surrogate pair without its other half, which stands for no character</source>
        <translation>contiene %1, la mitad de un par suplente sin su otra mitad, que no representa ningún carácter</translation>
    </message>
    <message>
        <source>%1: holds %2, half of a surrogate pair without its other half, which stands for no character</source>
        <translation>%1: contiene %2, la mitad de un par suplente sin su otra mitad, que no representa ningún carácter</translation>
    </message>
    <message>
        <source>(none given)</source>
        <translation>(no se indica ninguno)</translation>
    </message>
    <message>
        <source>(not a string)</source>
        <translation>(no es una cadena)</translation>
    </message>
</context>
<context>
    <name>TMenuReader</name>
    <message numerus="yes">
        <source>it has %n bytes, a menu file has %1</source>
        <translation>
            <numerusform>tiene %n byte, un archivo de menú tiene %1</numerusform>
            <numerusform>tiene %n bytes, un archivo de menú tiene %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: value %2 at offset %3, not 0 or 1</source>
        <translation>%1: valor %2 en la posición %3, no 0 ni 1</translation>
    </message>
    <message>
        <source>slot %1: unknown kind %2 at offset %3</source>
        <translation>entrada %1: tipo desconocido %2 en la posición %3</translation>
    </message>
    <message>
        <source>SMC option</source>
        <translation>opción SMC</translation>
    </message>
    <message>
        <source>FXE icons option</source>
        <translation>opción de iconos FXE</translation>
    </message>
    <message>
        <source>background option</source>
        <translation>opción de fondo</translation>
    </message>
</context>
<context>
    <name>TProgramMessage</name>
    <message numerus="yes">
        <source>and %Ln more</source>
        <translation>
            <numerusform>y %Ln más</numerusform>
            <numerusform>y %Ln más</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TRefusedInputTip</name>
    <message>
        <source>%1 cannot be stored: menu files hold Windows-1252 characters only</source>
        <translation>%1 no se puede guardar: los archivos de menú solo admiten caracteres de Windows-1252</translation>
    </message>
</context>
<context>
    <name>TSaveDialog</name>
    <message>
        <source>RBM file (*.rbm)</source>
        <translation>Archivo RBM (*.rbm)</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation>Todos los archivos (*.*)</translation>
    </message>
</context>
<context>
    <name>TSlotTiles</name>
    <message>
        <source>%1 selects. Double click: pick up. Drag: swap, with Ctrl: copy. Right click, %2: more.</source>
        <translation>%1 la selecciona. Doble clic: tomar. Arrastrar: intercambiar, con Ctrl: copiar. Clic derecho, %2: más.</translation>
    </message>
    <message>
        <source>Slot %1, %2: %3, %4</source>
        <comment>kind, then name</comment>
        <translation>Entrada %1, %2: %3, %4</translation>
    </message>
</context>
<context>
    <name>TTileDropPlan</name>
    <message>
        <source>&quot;%1&quot; is not a file that a slot boots: only FXE programs (.fxe), BIN images (.bin) and menu files (.rbm) are taken.</source>
        <translation>«%1» no es un archivo que una entrada pueda arrancar: solo se aceptan programas FXE (.fxe), imágenes BIN (.bin) y archivos de menú (.rbm).</translation>
    </message>
    <message numerus="yes">
        <source>Nothing was dropped: %n file(s) cannot be put into a slot.</source>
        <translation>
            <numerusform>No se ha soltado nada: %n archivo no se puede poner en ninguna entrada.</numerusform>
            <numerusform>No se ha soltado nada: %n archivos no se pueden poner en ninguna entrada.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) did not fit: no empty slot was left for them.</source>
        <translation>
            <numerusform>%n archivo no cabía: no quedaba ninguna entrada vacía.</numerusform>
            <numerusform>%n archivos no cabían: no quedaba ninguna entrada vacía.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TTileDrops</name>
    <message>
        <source>Nothing was dropped: the disk or server that holds %1 does not answer.</source>
        <translation>No se soltó nada: el disco o el servidor que contiene %1 no responde.</translation>
    </message>
</context>
<context>
    <name>TUdisksUnmount</name>
    <message>
        <source>the system bus, through which UDisks2 unmounts cards, cannot be reached (%1)</source>
        <translation>no se puede acceder al bus del sistema, a través del cual UDisks2 desmonta las tarjetas (%1)</translation>
    </message>
    <message>
        <source>UDisks2, which unmounts cards for users, does not answer (%1)</source>
        <translation>UDisks2, que desmonta las tarjetas para los usuarios, no responde (%1)</translation>
    </message>
    <message>
        <source>UDisks2 sees no file system on its device</source>
        <translation>UDisks2 no ve ningún sistema de archivos en su dispositivo</translation>
    </message>
    <message>
        <source>UDisks2 does not manage its device</source>
        <translation>UDisks2 no gestiona su dispositivo</translation>
    </message>
</context>
</TS>
