# SPDX-FileCopyrightText: 2026 The Spline developers
# SPDX-License-Identifier: MIT
# Each folder's headers are seen only by the targets that link its layer, so
# that an include the wrong way (the plotter of the window, the command line
# of the widgets) fails to build. A layer's target gets an include folder of
# its own under the build folder, holding a link to each of its source
# folders: its headers are included as "<folder>/<name>.h", found there and
# nowhere else.
function(spline_layer_headers target)
    set(root ${CMAKE_CURRENT_BINARY_DIR}/layers/${target})
    file(MAKE_DIRECTORY ${root})
    foreach(folder ${ARGN})
        get_filename_component(path ${folder} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
        get_filename_component(name ${path} NAME)
        if(NOT IS_SYMLINK ${root}/${name})
            file(CREATE_LINK ${path} ${root}/${name} SYMBOLIC)
        endif()
    endforeach()
    target_include_directories(${target} PUBLIC ${root})
endfunction()
