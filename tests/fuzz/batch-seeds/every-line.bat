@ECHO OFF
:start extra words
if exist "a b.asm" goto quoted
if not exist nothing.txt goto Start2
:quoted
dir "a b.*"
:start2
IF EXIST demo.res DEL demo.res
if exist Проект.asm del Проект.asm
"Sub\Tool" "one two" three > "out file.log"
sub\tool.exe >> out.log
"c:\MASM32\BIN\ml" /c %1.asm >> Sub\ml.log
if errorlevel 2 goto two
if not errorlevel 1 goto zero
goto end
:two
dir Sub\*.exe
:zero
dir *.obj
dir nothing*
if exist rsrc.obj del rsrc.obj
rem not a line of a build script
pause
:end
