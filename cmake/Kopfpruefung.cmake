# Every header compiles on its own: for each header one generated source that
# includes it (twice, so that a header without its guard fails too) and
# nothing else, compiled with the include view of the library that owns it.
# No precompiled header and no unity batching, which would let a header lean
# on what another file included before it. The sources are compiled as
# objects, not only parsed, so a rebuild checks again only the headers that
# changed (or whose includes changed).
#
# zul_kopfpruefung(name SICHT target... ORDNER folder... KOEPFE header... [EXCLUDE_FROM_ALL])
#   builds the object library name from one source a header. SICHT: the
#   libraries whose users' view the headers are compiled with (their include
#   folders, definitions and options); ORDNER: further include folders (the
#   folder a header is included from must be among the folders of the view).
#   A header is included by its path from the top of the tree.
function(zul_kopfpruefung name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "EXCLUDE_FROM_ALL" "" "SICHT;ORDNER;KOEPFE")
  set(quellen)
  foreach(kopf ${arg_KOEPFE})
    file(RELATIVE_PATH pfad ${PROJECT_SOURCE_DIR} ${kopf})
    set(quelle ${PROJECT_BINARY_DIR}/kopfpruefung/${name}/${pfad}.cpp)
    string(FIND "${kopf}" "${PROJECT_BINARY_DIR}/" imBauordner)
    if(pfad MATCHES "^\\.\\./" OR imBauordner EQUAL 0)
      # Not a source (a probe made in the build tree): by its full path.
      get_filename_component(datei ${kopf} NAME)
      set(pfad ${kopf})
      set(quelle ${PROJECT_BINARY_DIR}/kopfpruefung/${name}/${datei}.cpp)
    endif()
    set(inhalt "// Generated: ${pfad} on its own, twice.\n#include \"${pfad}\"\n#include \"${pfad}\"\n")
    # Written only when it changes, so that a new cmake run compiles nothing again.
    set(alt "")
    if(EXISTS ${quelle})
      file(READ ${quelle} alt)
    endif()
    if(NOT alt STREQUAL inhalt)
      file(WRITE ${quelle} "${inhalt}")
    endif()
    list(APPEND quellen ${quelle})
  endforeach()
  if(arg_EXCLUDE_FROM_ALL)
    add_library(${name} OBJECT EXCLUDE_FROM_ALL ${quellen})
  else()
    add_library(${name} OBJECT ${quellen})
  endif()
  # Only the view given here, not that of the folder the target is made in.
  set_property(TARGET ${name} PROPERTY INCLUDE_DIRECTORIES ${arg_ORDNER})
  set_target_properties(${name} PROPERTIES UNITY_BUILD OFF AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
  target_link_libraries(${name} PRIVATE ${arg_SICHT})
endfunction()

# The check of the whole tree (a target for each library and each view, and
# kopfpruefung for them all): the headers of each library with its view (the
# folder each library offers, see Kopfdateien.cmake); those of the fuzz
# targets, the benchmark and the tests with the view of the programs made
# from their folder. A header in the libraries' folders that no library owns
# stops cmake.
function(zul_kopfpruefung_alle)
  set(generiert ${PROJECT_BINARY_DIR}/generated)
  add_custom_target(kopfpruefung)

  get_property(bibliotheken GLOBAL PROPERTY ZUL_KOPFDATEIEN_BIBLIOTHEKEN)
  file(GLOB_RECURSE produkt CONFIGURE_DEPENDS
    ${PROJECT_SOURCE_DIR}/platform/*.h ${PROJECT_SOURCE_DIR}/app/*.h ${PROJECT_SOURCE_DIR}/devices/*.h
    ${PROJECT_SOURCE_DIR}/tools/*.h)
  foreach(bibliothek ${bibliotheken})
    get_property(ordner GLOBAL PROPERTY ZUL_KOPFDATEIEN_ORDNER_${bibliothek})
    set(koepfe)
    foreach(kopf ${produkt})
      string(FIND "${kopf}" "${ordner}/" stelle)
      if(stelle EQUAL 0)
        list(APPEND koepfe ${kopf})
      endif()
    endforeach()
    if(koepfe)
      list(REMOVE_ITEM produkt ${koepfe})
      zul_kopfpruefung(kopfpruefung_${bibliothek} SICHT ${bibliothek} ORDNER ${generiert} KOEPFE ${koepfe})
      add_dependencies(kopfpruefung kopfpruefung_${bibliothek})
    endif()
  endforeach()
  if(produkt)
    string(REPLACE ";" "\n  " produkt "${produkt}")
    message(FATAL_ERROR "No library owns these headers (zul_kopfdateien):\n  ${produkt}")
  endif()

  # folder | the target whose view its programs have (they see the whole tree);
  # a header goes with the first folder that holds it.
  set(sichten
    "tests/fuzz | zul_devices"
    "bench      | zul_fenstertafel"
    "tests      | zul_testsupport")
  set(erledigt)
  foreach(sicht ${sichten})
    string(REPLACE "|" ";" teile "${sicht}")
    list(TRANSFORM teile STRIP)
    list(GET teile 0 ordner)
    list(GET teile 1 ziel)
    file(GLOB_RECURSE koepfe CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${ordner}/*.h)
    if(koepfe AND erledigt)
      list(REMOVE_ITEM koepfe ${erledigt})
    endif()
    if(koepfe AND TARGET ${ziel})
      string(MAKE_C_IDENTIFIER "${ordner}" name)
      zul_kopfpruefung(kopfpruefung_${name} SICHT ${ziel} ORDNER ${PROJECT_SOURCE_DIR} ${generiert} KOEPFE ${koepfe})
      add_dependencies(kopfpruefung kopfpruefung_${name})
    endif()
    list(APPEND erledigt ${koepfe})
  endforeach()
endfunction()
