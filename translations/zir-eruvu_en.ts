<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>TCard</name>
    <message numerus="yes">
        <source>The path %1 has %n characters; a slot holds at most %2.</source>
        <translation>
            <numerusform>The path %1 has %n character; a slot holds at most %2.</numerusform>
            <numerusform>The path %1 has %n characters; a slot holds at most %2.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TCardCheckWindow</name>
    <message numerus="yes">
        <source>Checking %1 and the menus below it on the card: %Ln menu(s) checked…</source>
        <translation>
            <numerusform>Checking %1 and the menus below it on the card: %Ln menu checked…</numerusform>
            <numerusform>Checking %1 and the menus below it on the card: %Ln menus checked…</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped after %Ln menu(s); the menus below them were not all checked.</source>
        <translation>
            <numerusform>Stopped after %Ln menu; the menus below it were not all checked.</numerusform>
            <numerusform>Stopped after %Ln menus; the menus below them were not all checked.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>No problems found in %Ln menu(s).</source>
        <translation>
            <numerusform>No problems found in %Ln menu.</numerusform>
            <numerusform>No problems found in %Ln menus.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Problems found in %1 of %Ln menu(s).</source>
        <translation>
            <numerusform>Problems found in %1 of %Ln menu.</numerusform>
            <numerusform>Problems found in %1 of %Ln menus.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TCardCopy</name>
    <message numerus="yes">
        <source>With &quot;%1&quot; the path would be longer than the %n characters that a slot holds.</source>
        <translation>
            <numerusform>With &quot;%1&quot; the path would be longer than the %n character that a slot holds.</numerusform>
            <numerusform>With &quot;%1&quot; the path would be longer than the %n characters that a slot holds.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message numerus="yes">
        <source>Only %n characters fit: menu files hold a path of at most %n characters</source>
        <translation>
            <numerusform>Only %n character fits: menu files hold a path of at most %n character</numerusform>
            <numerusform>Only %n characters fit: menu files hold a path of at most %n characters</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Only %n characters fit: menu files hold a name of at most %n characters</source>
        <translation>
            <numerusform>Only %n character fits: menu files hold a name of at most %n character</numerusform>
            <numerusform>Only %n characters fit: menu files hold a name of at most %n characters</numerusform>
        </translation>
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
</context>
<context>
    <name>TMenuEditor</name>
    <message numerus="yes">
        <source>Drop %n file(s) on slot %1</source>
        <translation>
            <numerusform>Drop %n file on slot %1</numerusform>
            <numerusform>Drop %n files on slot %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Drop %n file(s) on slot %1 (the file stays on the card)</source>
        <translation>
            <numerusform>Drop %n file on slot %1 (the file stays on the card)</numerusform>
            <numerusform>Drop %n files on slot %1 (the files stay on the card)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TMenuFile</name>
    <message numerus="yes">
        <source>the file has %n names (hard links), and saving would part them</source>
        <translation>
            <numerusform>the file has %n name (hard links), and saving would part them</numerusform>
            <numerusform>the file has %n names (hard links), and saving would part them</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TMenuFileLock</name>
    <message numerus="yes">
        <source>another program has been changing this menu file for %n second(s) and has not finished; nothing was saved, try again</source>
        <translation>
            <numerusform>another program has been changing this menu file for %n second and has not finished; nothing was saved, try again</numerusform>
            <numerusform>another program has been changing this menu file for %n seconds and has not finished; nothing was saved, try again</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TMenuJson</name>
    <message numerus="yes">
        <source>an array of %n menus; a description holds one</source>
        <translation>
            <numerusform>an array of %n menu; a description holds one</numerusform>
            <numerusform>an array of %n menus; a description holds one</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TMenuReader</name>
    <message numerus="yes">
        <source>it has %n bytes, a menu file has %1</source>
        <translation>
            <numerusform>it has %n byte, a menu file has %1</numerusform>
            <numerusform>it has %n bytes, a menu file has %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TProgramMessage</name>
    <message numerus="yes">
        <source>and %Ln more</source>
        <translation>
            <numerusform>and %Ln more</numerusform>
            <numerusform>and %Ln more</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TTileDropPlan</name>
    <message numerus="yes">
        <source>Nothing was dropped: %n file(s) cannot be put into a slot.</source>
        <translation>
            <numerusform>Nothing was dropped: %n file cannot be put into a slot.</numerusform>
            <numerusform>Nothing was dropped: %n files cannot be put into a slot.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) did not fit: no empty slot was left for them.</source>
        <translation>
            <numerusform>%n file did not fit: no empty slot was left for it.</numerusform>
            <numerusform>%n files did not fit: no empty slot was left for them.</numerusform>
        </translation>
    </message>
</context>
</TS>
