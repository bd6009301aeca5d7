# Each library offers its users exactly one folder of headers, under the path
# the code includes them by ("devices/chassis/Ketten.h"): a folder of its own
# in the build tree holds a link named by that path to the library's sources.
# A library therefore sees its own headers and those of the libraries it
# links, and nothing else: an include of a layer above it (or of a window
# from a shared layer) is not found and the build fails.
#
# zul_kopfdateien(target [folder]): folder defaults to the current source folder.
function(zul_kopfdateien ziel)
  set(quelle ${CMAKE_CURRENT_SOURCE_DIR})
  if(ARGC GREATER 1)
    set(quelle ${ARGV1})
  endif()
  file(RELATIVE_PATH pfad ${PROJECT_SOURCE_DIR} ${quelle})
  set(wurzel ${PROJECT_BINARY_DIR}/kopfdateien/${ziel})
  get_filename_component(eltern ${wurzel}/${pfad} DIRECTORY)
  file(MAKE_DIRECTORY ${eltern})
  file(REMOVE ${wurzel}/${pfad})
  file(CREATE_LINK ${quelle} ${wurzel}/${pfad} SYMBOLIC)
  target_include_directories(${ziel} PUBLIC ${wurzel})
  # For the check that each header compiles on its own (Kopfpruefung.cmake).
  set_property(GLOBAL APPEND PROPERTY ZUL_KOPFDATEIEN_BIBLIOTHEKEN ${ziel})
  set_property(GLOBAL PROPERTY ZUL_KOPFDATEIEN_ORDNER_${ziel} ${quelle})
endfunction()
