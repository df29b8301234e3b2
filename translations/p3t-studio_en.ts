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
        <source>and %n more</source>
        <translation>
            <numerusform>and %n more</numerusform>
            <numerusform>and %n more</numerusform>
        </translation>
    </message>
</context>
</TS>
