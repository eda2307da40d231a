<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>QLabelDSPSwitch</name>
    <message>
        <source>DSP音效已开启</source>
        <translation>DSP ON</translation>
    </message>
    <message>
        <source>DSP音效已关闭</source>
        <translation>DSP OFF</translation>
    </message>
</context>
</TS>
