# The program is built in layers, each a library that links only the layers
# below it: the game model (no Qt), the platform over Qt, the windows, the
# program. A layer's headers are included as "<folder>/<file>.h" from an
# include root of its own, made of links to its folders alone. A header of a
# higher layer is then simply not there for a lower one: including it fails
# to build. CMake has no such switch of its own, hence the links.

# memorie_layer(<target> <folder>...): makes the target a layer of the
# program: the folders, relative to the source tree, whose headers it offers
# to the layers above it, and the warnings every layer is built with.
function(memorie_layer target)
  set(root ${CMAKE_BINARY_DIR}/layers/${target})
  foreach(folder ${ARGN})
    get_filename_component(parent ${root}/${folder} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
  endforeach()
  target_include_directories(${target} PUBLIC ${root})
  target_compile_options(${target} PRIVATE -Wall -Wextra)
endfunction()
