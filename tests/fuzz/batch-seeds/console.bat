@echo off
if not exist rsrc.rc goto over1
"C:\masm32\bin\rc" /v rsrc.rc
"C:\masm32\bin\cvtres" /machine:ix86 rsrc.res
:over1
if exist %1.obj del %1.obj
if exist %1.exe del %1.exe
"C:\masm32\bin\ml" /c /coff %1.asm
if errorlevel 1 goto TheEnd
if not exist rsrc.obj goto nores
"C:\masm32\bin\Link" /SUBSYSTEM:WINDOWS %1.obj rsrc.obj
if errorlevel 1 goto TheEnd
dir %1.*
goto TheEnd
:nores
"C:\masm32\bin\Link" /SUBSYSTEM:WINDOWS %1.obj
if errorlevel 1 goto TheEnd
dir %1
goto TheEnd
:TheEnd
Pause
