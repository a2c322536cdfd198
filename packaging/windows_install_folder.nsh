; SPDX-FileCopyrightText: 2026 The Spline developers
; SPDX-License-Identifier: MIT
; The uninstaller removes an install only from a folder that holds it. Run in
; place (_?=FOLDER), it takes the folder it is given as the install; a folder
; without spline.exe (a mistyped path, a short name the system does not
; have) would lose the uninstall entry and the Start-menu entries while the
; install stays, with nothing left to remove it. So it removes nothing, says
; why (a message box, or silently the console line), and ends with exit
; code 2.

Function un.SplineRefuseWithoutProgram
  IfFileExists "$INSTDIR\spline.exe" held
  IfSilent silent
    MessageBox MB_OK|MB_ICONSTOP "Spline is not installed in $INSTDIR. Nothing was removed."
    Goto refuse
  silent:
    Push "Spline is not installed in $INSTDIR. Nothing was removed."
    Call un.SplineSay
  refuse:
    SetErrorLevel 2
    Quit
  held:
FunctionEnd
