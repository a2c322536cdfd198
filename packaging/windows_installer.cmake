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
# The program and its name in the Start menu.
set(CPACK_PACKAGE_EXECUTABLES spline Spline)
set(CPACK_NSIS_INSTALLED_ICON_NAME spline.exe)
set(CPACK_NSIS_DISPLAY_NAME Spline)
set(CPACK_NSIS_PACKAGE_NAME Spline)
set(CPACK_NSIS_MUI_ICON ${PROJECT_SOURCE_DIR}/app/icons/spline.ico)
set(CPACK_NSIS_MUI_UNIICON ${PROJECT_SOURCE_DIR}/app/icons/spline.ico)
set(CPACK_NSIS_URL_INFO_ABOUT ${PROJECT_HOMEPAGE_URL})
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
# Installing for all users writes under Program Files and HKLM.
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
# A 64-bit installer for a 64-bit program, in Unicode.
set(CPACK_NSIS_DEFINES "Unicode true\nTarget amd64-unicode")
set(CPACK_GENERATOR NSIS)
include(CPack)
