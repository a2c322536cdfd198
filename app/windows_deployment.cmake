# SPDX-FileCopyrightText: 2026 The Spline developers
# SPDX-License-Identifier: MIT
# What spline.exe needs beside it on Windows, installed into one folder: Qt's
# DLLs (which a user may replace, as Qt's licence expects), the platform and
# style plug-ins in the folders Qt looks for next to the program, and the GCC
# runtime that Qt and the program share.
install(TARGETS spline RUNTIME DESTINATION .)
foreach(module Core Gui Widgets)
    install(FILES $<TARGET_FILE:Qt6::${module}> DESTINATION .)
endforeach()
install(FILES $<TARGET_FILE:Qt6::QWindowsIntegrationPlugin> DESTINATION platforms)
# The picture command draws on the offscreen platform.
install(FILES $<TARGET_FILE:Qt6::QOffscreenIntegrationPlugin> DESTINATION platforms)
if(TARGET Qt6::QWindowsVistaStylePlugin)
    install(FILES $<TARGET_FILE:Qt6::QWindowsVistaStylePlugin> DESTINATION styles)
endif()

# The GCC runtime DLLs, from the cross compiler's own folders.
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libstdc++-6.dll
                OUTPUT_VARIABLE libstdcxx OUTPUT_STRIP_TRAILING_WHITESPACE)
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libgcc_s_seh-1.dll
                OUTPUT_VARIABLE libgcc OUTPUT_STRIP_TRAILING_WHITESPACE)
find_file(SPLINE_WINPTHREAD_DLL libwinpthread-1.dll PATHS /usr/x86_64-w64-mingw32/lib NO_DEFAULT_PATH)
set(SPLINE_RUNTIME_DLLS ${libstdcxx} ${libgcc} ${SPLINE_WINPTHREAD_DLL} CACHE INTERNAL "")
install(FILES ${SPLINE_RUNTIME_DLLS} DESTINATION .)
