# Fails, naming source and header, when a source of the library LIBRARY reaches a header the
# library may not see: a header of the tree that is not exposed to it (a quoted include finds a
# header beside the including file before any exposed folder is searched), or a header of a Qt
# module it does not link (the Qt include root is on every compile line, so <QtWidgets/QWidget>
# would compile in a library without windows). The compiler lists the headers each source really
# reaches, so every spelling of an include is judged by the file it found.
#
# cmake -DLIBRARY=<target> -DBUILD_DIR=<build folder> -DSOURCE_DIR=<source root>
#       -DQT_HEADERS=<Qt include root> -P check-includes.cmake
cmake_minimum_required(VERSION 3.25)

# The include folders a compile line names, as the paths the file system knows them by.
function(include_folders args out)
  set(folders)
  set(takes_next FALSE)
  foreach(arg IN LISTS args)
    if(takes_next)
      file(REAL_PATH ${arg} folder)
      list(APPEND folders ${folder})
      set(takes_next FALSE)
    elseif(arg MATCHES "^-(I|isystem|iquote)$")
      set(takes_next TRUE)
    elseif(arg MATCHES "^-(I|isystem|iquote)(.+)$")
      file(REAL_PATH ${CMAKE_MATCH_2} folder)
      list(APPEND folders ${folder})
    endif()
  endforeach()
  set(${out} ${folders} PARENT_SCOPE)
endfunction()

# The compile line turned into one that lists the headers the source reaches, writing no object;
# a header not found is left out, its compile fails anyway.
function(dependency_line args out)
  set(line)
  set(skip_next FALSE)
  foreach(arg IN LISTS args)
    if(skip_next)
      set(skip_next FALSE)
    elseif(arg STREQUAL "-o")
      set(skip_next TRUE)
    elseif(NOT arg STREQUAL "-c")
      list(APPEND line ${arg})
    endif()
  endforeach()
  list(APPEND line -M -MG)
  set(${out} ${line} PARENT_SCOPE)
endfunction()

# What the header is when these include folders do not let the source reach it: the library or
# Qt module it belongs to, or the header itself when it was found beside the including file or by
# a path of its own. Empty when the source may reach it.
function(refused header folders out)
  set(what)
  cmake_path(IS_PREFIX exposed_root ${header} NORMALIZE through_exposed)
  cmake_path(IS_PREFIX BUILD_DIR ${header} NORMALIZE generated)
  cmake_path(IS_PREFIX SOURCE_DIR ${header} NORMALIZE in_tree)
  file(REAL_PATH ${header} real)
  cmake_path(IS_PREFIX QT_HEADERS ${real} NORMALIZE in_qt)
  if(through_exposed)
    cmake_path(RELATIVE_PATH header BASE_DIRECTORY ${exposed_root} OUTPUT_VARIABLE relative)
    string(REGEX REPLACE "/.*" "" library ${relative})
    file(REAL_PATH ${exposed_root}/${library} folder)
    if(NOT folder IN_LIST folders)
      set(what "a header of ${library}, which ${LIBRARY} does not link")
    endif()
  elseif(generated)
  elseif(in_tree)
    set(what "${header}, not through the folders of exposed headers")
  elseif(in_qt)
    cmake_path(RELATIVE_PATH real BASE_DIRECTORY ${QT_HEADERS} OUTPUT_VARIABLE relative)
    string(REGEX REPLACE "/.*" "" module ${relative})
    file(REAL_PATH ${QT_HEADERS}/${module} folder)
    if(NOT folder IN_LIST folders)
      set(what "Qt module ${module}, which ${LIBRARY} does not link")
    endif()
  endif()
  set(${out} "${what}" PARENT_SCOPE)
endfunction()

# The headers a dependency listing names, the object's name and the source left out.
function(listed_headers listing source directory out)
  string(REPLACE "\\\n" " " listing "${listing}")
  # An escaped blank belongs to a path.
  string(REPLACE "\\ " "<blank>" listing "${listing}")
  string(REGEX MATCHALL "[^ \t\r\n]+" words "${listing}")
  list(REMOVE_AT words 0)
  set(headers)
  foreach(word IN LISTS words)
    string(REPLACE "<blank>" " " header "${word}")
    cmake_path(ABSOLUTE_PATH header BASE_DIRECTORY ${directory} NORMALIZE)
    if(NOT header STREQUAL source)
      list(APPEND headers ${header})
    endif()
  endforeach()
  set(${out} ${headers} PARENT_SCOPE)
endfunction()

file(REAL_PATH ${QT_HEADERS} QT_HEADERS)
set(exposed_root ${BUILD_DIR}/include)
file(READ ${BUILD_DIR}/compile_commands.json commands)
# Only the entries whose object the library holds are parsed: parsing the whole list once per
# entry is slow. Other libraries name its folder too, for the precompiled header they share.
string(REGEX MATCHALL "{[^{}]* -o ([^ {}]*/)?CMakeFiles/${LIBRARY}\\.dir/[^{}]*}" entries "${commands}")
set(checked 0)
set(findings)
foreach(entry IN LISTS entries)
  string(JSON source GET "${entry}" file)
  string(JSON command GET "${entry}" command)
  string(JSON directory GET "${entry}" directory)
  # Sources the build generates (moc, resources) include their headers by paths of their own.
  cmake_path(IS_PREFIX BUILD_DIR ${source} NORMALIZE generated)
  if(generated)
    continue()
  endif()
  separate_arguments(args UNIX_COMMAND "${command}")
  include_folders("${args}" folders)
  dependency_line("${args}" line)
  execute_process(COMMAND ${line} WORKING_DIRECTORY ${directory}
    OUTPUT_VARIABLE listing ERROR_VARIABLE errors RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "Listing the headers of ${source} failed:\n${errors}")
  endif()
  math(EXPR checked "${checked} + 1")
  listed_headers("${listing}" ${source} ${directory} headers)
  # One line for each library or module reached; headers pull in many more of their own.
  set(named)
  foreach(header IN LISTS headers)
    refused(${header} "${folders}" what)
    if(what AND NOT what IN_LIST named)
      list(APPEND named "${what}")
      list(APPEND findings "  ${source} reaches ${what}")
    endif()
  endforeach()
endforeach()

if(checked EQUAL 0)
  message(FATAL_ERROR "No source of ${LIBRARY} on the compile lines in ${BUILD_DIR}")
endif()
if(findings)
  list(JOIN findings "\n" text)
  message(FATAL_ERROR "${LIBRARY} reaches headers it may not see:\n${text}")
endif()
