<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>RenderView</name>
    <message numerus="yes">
        <source>%1 Hz, %n frames</source>
        <translation>
            <numerusform>%1 Hz, %n frame</numerusform>
            <numerusform>%1 Hz, %n frames</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Could not write %n files: %1 and %2 more</source>
        <translation>
            <numerusform>Could not write %n file: %1 and %2 more</numerusform>
            <numerusform>Could not write %n files: %1 and %2 more</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Could not write %n files: %1</source>
        <translation>
            <numerusform>Could not write %n file: %1</numerusform>
            <numerusform>Could not write %n files: %1</numerusform>
        </translation>
    </message>
</context>
</TS>
