# The headers a program outside this project includes, and the headers they include in turn.
#
# velograph_public_headers names the entry points: the widget's Qt face, the version and export
# macros, and the typed proxies that plot.root() is read through. Everything else the library is
# made of stays in the build tree, unless one of these includes it; the installed set is computed
# from the sources at configure time, so it cannot drift from them.
#
# Paths are relative to platform/ (as programs include them: <velograph/...>), except version.h,
# which the build makes under <build>/include.
# The Qt face is also what the reference documentation covers (docs/).
set(velograph_qt_face_headers
  velograph/export.h
  velograph/version.h
  velograph/view/plot_widget.h
  velograph/view/plot_types.h
  velograph/view/plot_handles.h
  velograph/view/sample_queue.h)
set(velograph_public_headers ${velograph_qt_face_headers}
  velograph/proxies/velograph_proxy.h
  velograph/proxies/plot_events.h)

# velograph_header_closure(OUT ROOT...) sets OUT to ROOT and every project header reached from it
# through #include "...", each once, as paths relative to the source or build include folder.
# A quoted include is looked for beside the including file first, then from the include folders,
# as the compiler does. Configure runs again whenever one of the scanned headers changes.
function(velograph_header_closure out)
  set(folders ${PROJECT_SOURCE_DIR}/platform ${PROJECT_BINARY_DIR}/include)
  set(pending ${ARGN})
  set(found)
  while(pending)
    list(POP_FRONT pending header)
    if(header IN_LIST found)
      continue()
    endif()
    set(file)
    foreach(folder IN LISTS folders)
      if(EXISTS ${folder}/${header})
        set(file ${folder}/${header})
        break()
      endif()
    endforeach()
    if(NOT file)
      message(FATAL_ERROR "${header}, a public header or one it includes, is in none of: ${folders}")
    endif()
    list(APPEND found ${header})
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${file})
    file(STRINGS ${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    get_filename_component(dir ${header} DIRECTORY)
    foreach(line IN LISTS lines)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*" "\\1" included "${line}")
      set(beside ${dir}/${included})
      cmake_path(NORMAL_PATH beside)
      set(resolved ${included})
      foreach(folder IN LISTS folders)
        if(EXISTS ${folder}/${beside})
          set(resolved ${beside})
          break()
        endif()
      endforeach()
      list(APPEND pending ${resolved})
    endforeach()
  endwhile()
  list(SORT found)
  set(${out} ${found} PARENT_SCOPE)
endfunction()
