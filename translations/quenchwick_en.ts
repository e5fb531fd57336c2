<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>PressSpeech</name>
    <message numerus="yes">
        <source>%n lit</source>
        <translation>
            <numerusform>%n lit</numerusform>
            <numerusform>%n lit</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 lit</source>
        <translation>
            <numerusform>%1 lit</numerusform>
            <numerusform>%1 lit</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 dark</source>
        <translation>
            <numerusform>%1 dark</numerusform>
            <numerusform>%1 dark</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>frmquenchwick</name>
    <message numerus="yes">
        <source>Random board, %n presses</source>
        <translation>
            <numerusform>Random board, %n press</numerusform>
            <numerusform>Random board, %n presses</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>solver</name>
    <message numerus="yes">
        <source>Cannot be won: cells %1 are neither ON nor OFF, so they never turn dark</source>
        <translation>
            <numerusform>Cannot be won: cell %1 is neither ON nor OFF, so it never turns dark</numerusform>
            <numerusform>Cannot be won: cells %1 are neither ON nor OFF, so they never turn dark</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Can be won in %n presses</source>
        <translation>
            <numerusform>Can be won in %n press</numerusform>
            <numerusform>Can be won in %n presses</numerusform>
        </translation>
    </message>
</context>
</TS>
