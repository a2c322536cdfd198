; SPDX-FileCopyrightText: 2026 The Spline developers
; SPDX-License-Identifier: MIT
; The installer and the uninstaller change nothing while Spline runs: Windows
; keeps a running program's files, so going on would leave a mixed or a
; half-removed install. A running copy holds a named mutex for as long as it
; runs (app/program/running_copy.h); both look for it before anything else.
; Run interactively they ask for the program to be closed (Retry or Cancel);
; silent (/S) they refuse, say why on the console that started them, and end
; with exit code 2.

!include FileFunc.nsh

!define SPLINE_RUNNING_MARK "io.github.splineplotter.spline.running"

; Interactively, before the first page; and again as the installing or the
; uninstalling starts, for a copy started in between.
!define MUI_CUSTOMFUNCTION_GUIINIT SplineWaitUntilClosed
!define MUI_CUSTOMFUNCTION_UNGUIINIT un.SplineWaitUntilClosed

!macro SPLINE_RUNNING_COPY_FUNCTIONS un action
; $0: 1 when a copy runs, else 0.
Function ${un}SplineIsRunning
  Push $1
  StrCpy $0 0
  ; SYNCHRONIZE: the least a handle can ask for.
  System::Call 'kernel32::OpenMutexW(i 0x00100000, i 0, w "Global\${SPLINE_RUNNING_MARK}") p .r1'
  StrCmp $1 0 +3
    StrCpy $0 1
    System::Call 'kernel32::CloseHandle(p r1)'
  System::Call 'kernel32::OpenMutexW(i 0x00100000, i 0, w "Local\${SPLINE_RUNNING_MARK}") p .r1'
  StrCmp $1 0 +3
    StrCpy $0 1
    System::Call 'kernel32::CloseHandle(p r1)'
  Pop $1
FunctionEnd

; A silent run's one line (pushed before the call), on its standard error or
; else the console of the command that started it (an installer has none of
; its own).
Function ${un}SplineSay
  Exch $2
  Push $1
  System::Call 'kernel32::GetStdHandle(i -12) p .r1'
  StrCmp $1 0 console
  StrCmp $1 -1 console write
  console:
    System::Call 'kernel32::AttachConsole(i -1) i .r1'
    StrCmp $1 0 done
    ; GENERIC_WRITE, FILE_SHARE_WRITE, OPEN_EXISTING
    System::Call 'kernel32::CreateFileW(w "CONOUT$$", i 0x40000000, i 2, p 0, i 3, i 0, p 0) p .r1'
    StrCmp $1 -1 done
  write:
    FileWrite $1 "$2$\r$\n"
  done:
  Pop $1
  Pop $2
FunctionEnd

Function ${un}SplineWaitUntilClosed
  Push $0
  again:
    Call ${un}SplineIsRunning
    StrCmp $0 0 closed
    IfSilent refuse
    MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION \
      "Spline is running. Close it, then choose Retry to ${action}.$\n$\nCancel leaves Spline as it is." IDRETRY again
    SetErrorLevel 1
    Quit
  refuse:
    Push "Spline is running: close it, then ${action} again. Nothing was changed."
    Call ${un}SplineSay
    SetErrorLevel 2
    Quit
  closed:
  Pop $0
FunctionEnd
!macroend

!insertmacro SPLINE_RUNNING_COPY_FUNCTIONS "" "install"
!insertmacro SPLINE_RUNNING_COPY_FUNCTIONS "un." "uninstall"

; The version installed before, removed by its own uninstaller once nothing
; runs: what it installed and this one does not would be left behind.
!macro SPLINE_REMOVE_EARLIER_VERSION
  ReadRegStr $0 HKLM "Software\Microsoft\Windows\CurrentVersion\Uninstall\${SPLINE_REGISTRY_KEY}" "UninstallString"
  StrCmp $0 "" spline_no_earlier_version
  ; The entry quotes the path; _?= runs it in place, and waits for it.
  StrCpy $0 $0 -1 1
  ${GetParent} $0 $1
  ; A folder without the program is no install to remove (its uninstaller
  ; would refuse); this install takes the entry over.
  IfFileExists "$1\spline.exe" 0 spline_no_earlier_version
  ClearErrors
  ExecWait '"$0" /S _?=$1' $2
  IfErrors +2
  StrCmp $2 0 spline_no_earlier_version
    MessageBox MB_OK|MB_ICONSTOP "The installed version could not be uninstalled (exit code $2)." /SD IDOK
    SetErrorLevel 2
    Quit
  spline_no_earlier_version:
!macroend
