# SPDX-FileCopyrightText: 2026 The Spline developers
# SPDX-License-Identifier: MIT
# The Windows installer, made with NSIS through CPack (cpack -G NSIS in the
# build folder): the program and its DLLs in one folder, a Start-menu entry,
# an entry in Apps & Features, and an uninstaller that removes all of it.
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION . RENAME LICENSE.txt)

set(CPACK_PACKAGE_NAME Spline)
set(CPACK_PACKAGE_VENDOR "The Spline developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Draws the uniform cubic B-spline that smooths a list of points")
set(CPACK_PACKAGE_INSTALL_DIRECTORY Spline)
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY Spline)
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGE_FILE_NAME spline-${PROJECT_VERSION}-windows-x86_64)
# The program and its name in the Start menu: spline.exe is at the top of
# the install folder (CPack would look in bin).
set(CPACK_PACKAGE_EXECUTABLES spline Spline)
set(CPACK_NSIS_EXECUTABLES_DIRECTORY .)
set(CPACK_NSIS_INSTALLED_ICON_NAME spline.exe)
set(CPACK_NSIS_DISPLAY_NAME Spline)
set(CPACK_NSIS_PACKAGE_NAME Spline)
set(CPACK_NSIS_MUI_ICON ${PROJECT_SOURCE_DIR}/app/icons/spline.ico)
set(CPACK_NSIS_MUI_UNIICON ${PROJECT_SOURCE_DIR}/app/icons/spline.ico)
set(CPACK_NSIS_URL_INFO_ABOUT ${PROJECT_HOMEPAGE_URL})
# Nothing is installed or uninstalled while the program runs, and an earlier
# version is removed only after that check (packaging/windows_running_copy.nsh):
# CPack's own removal of it would come first.
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL OFF)
set(CPACK_NSIS_EXTRA_PREINSTALL_COMMANDS "Call SplineWaitUntilClosed\n  !insertmacro SPLINE_REMOVE_EARLIER_VERSION")
# The uninstaller also removes nothing from a folder that does not hold the
# program (packaging/windows_install_folder.nsh).
set(CPACK_NSIS_EXTRA_UNINSTALL_COMMANDS "Call un.SplineWaitUntilClosed\n  Call un.SplineRefuseWithoutProgram")
# CPack removes the program's own key but not the vendor's above it; it goes
# too once empty.
set(CPACK_NSIS_DELETE_ICONS_EXTRA "DeleteRegKey /ifempty SHCTX 'Software\\${CPACK_PACKAGE_VENDOR}'")
# Installing for all users writes under Program Files and HKLM.
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
# A 64-bit installer for a 64-bit program, in Unicode.
set(CPACK_NSIS_DEFINES "Unicode true\nTarget amd64-unicode
  !define SPLINE_REGISTRY_KEY ${CPACK_PACKAGE_INSTALL_REGISTRY_KEY}
  !include '${CMAKE_CURRENT_SOURCE_DIR}/windows_running_copy.nsh'
  !include '${CMAKE_CURRENT_SOURCE_DIR}/windows_install_folder.nsh'")
set(CPACK_GENERATOR NSIS)
include(CPack)
