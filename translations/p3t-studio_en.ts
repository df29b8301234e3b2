<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>audioFile</name>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n second</numerusform>
            <numerusform>%n seconds</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minute</numerusform>
            <numerusform>%n minutes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>it has %n channels; a sound is made of one (mono) or two (stereo)</source>
        <translation>
            <numerusform>it has %n channel; a sound is made of one (mono) or two (stereo)</numerusform>
            <numerusform>it has %n channels; a sound is made of one (mono) or two (stereo)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>it lasts %n seconds, longer than the %1 a sound may last</source>
        <translation>
            <numerusform>it lasts %n second, longer than the %1 a sound may last</numerusform>
            <numerusform>it lasts %n seconds, longer than the %1 a sound may last</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>fileReason</name>
    <message numerus="yes">
        <source>cannot be written: %1 (%n files)</source>
        <translation>
            <numerusform>cannot be written: %1 (%n file)</numerusform>
            <numerusform>cannot be written: %1 (%n files)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>importSummary</name>
    <message numerus="yes">
        <source>From %1: %n slots to fill. Nothing changes before OK.</source>
        <translation>
            <numerusform>From %1: %n slot to fill. Nothing changes before OK.</numerusform>
            <numerusform>From %1: %n slots to fill. Nothing changes before OK.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n empty)</source>
        <translation>
            <numerusform>%1 (%n empty)</numerusform>
            <numerusform>%1 (%n empty)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>themeEditor</name>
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
