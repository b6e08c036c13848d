# The layer table cmake/layers.txt: BRONTEL_LAYERS lists the code folders,
# lowest first, and BRONTEL_LAYER_DEPS_<folder> the layers that folder's code
# may include (and so its library links).
file(STRINGS ${CMAKE_SOURCE_DIR}/cmake/layers.txt brontel_layer_rows REGEX "^[a-z]+:")
set(BRONTEL_LAYERS "")
foreach(row IN LISTS brontel_layer_rows)
  string(REGEX MATCH "^([a-z]+):(.*)$" unused "${row}")
  set(folder ${CMAKE_MATCH_1})
  string(STRIP "${CMAKE_MATCH_2}" deps)
  string(REGEX REPLACE "[ \t]+" ";" deps "${deps}")
  list(APPEND BRONTEL_LAYERS ${folder})
  set(BRONTEL_LAYER_DEPS_${folder} ${deps})
endforeach()

# brontel_library(NAME [DEPS dep...])
# One library target for the calling folder: every .cpp below it (subfolders
# included). Sources are found by glob so adding a file needs no CMake edit.
# A folder without sources yet becomes an interface target. A library named
# after a layer links the layers the table gives it, then DEPS.
function(brontel_library name)
  cmake_parse_arguments(L "" "" "DEPS" ${ARGN})
  set(L_DEPS ${BRONTEL_LAYER_DEPS_${name}} ${L_DEPS})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(srcs)
    add_library(${name} STATIC ${srcs})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
    if(L_DEPS)
      target_link_libraries(${name} PUBLIC ${L_DEPS})
    endif()
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR})
    if(L_DEPS)
      target_link_libraries(${name} INTERFACE ${L_DEPS})
    endif()
  endif()
endfunction()
