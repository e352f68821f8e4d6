@echo off
:again
if exist demo.obj del demo.obj
"Sub\Tool" %1 > Sub\out.log
if errorlevel 1 goto again
goto AGAIN
