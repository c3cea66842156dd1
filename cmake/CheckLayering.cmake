# Fails when a file of the lower layers includes a header of a layer above
# them. Run as: cmake -DSOURCE_DIR=<repo> -P CheckLayering.cmake
set(above "launcher/" "modelselect/" "agent/" "settings/window/" "settings/pages/" "settings/kit/"
          "settings/libraries/" "settings/report/")
# The settings core also keeps to its own value types instead of the
# launcher's records.
set(forbidden_settings/core ${above} "launch_data/")
set(forbidden_settings/link ${above})
# The reader session and its dialogs take their own port choice and identity.
set(forbidden_settings/link/protocol ${above} "launch_data/")
# The report text and the setting barcodes are core code too: nothing of the
# windows, the pages, the kit or the libraries that use them.
set(forbidden_settings/report "launcher/" "modelselect/" "agent/" "settings/window/"
                              "settings/pages/" "settings/kit/" "settings/libraries/")
# The kits gather the lower layers for the libraries and windows above them.
set(forbidden_settings/kit "launcher/" "modelselect/" "agent/" "settings/window/"
                           "settings/libraries/")
# The launch records are shared by the launcher and every library: they
# know none of them.
set(forbidden_launch_data ${above} "settings/")
# The window is used by the libraries only; its shared frame knows no
# family's own folder: a family plugs in through its window kit.
set(forbidden_settings/window "modelselect/" "agent/" "settings/libraries/")
# (any family's folder: settings/window/family_<x>/).
set(shared_only_settings/window "settings/window/family_[a-z]+/")

set(bad "")
foreach(dir IN ITEMS settings/core settings/link settings/link/protocol settings/report
                     settings/kit settings/window launch_data)
  file(GLOB_RECURSE files ${SOURCE_DIR}/${dir}/*.h ${SOURCE_DIR}/${dir}/*.cpp)
  foreach(f IN LISTS files)
    file(STRINGS ${f} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    set(forbidden ${forbidden_${dir}})
    set(family_folders "")
    if(NOT f MATCHES "/family_[a-z]+/")
      set(family_folders ${shared_only_${dir}})
    endif()
    foreach(line IN LISTS lines)
      set(offends OFF)
      foreach(prefix IN LISTS forbidden)
        string(FIND "${line}" "\"${prefix}" at)
        if(NOT at EQUAL -1)
          set(offends ON)
        endif()
      endforeach()
      foreach(pattern IN LISTS family_folders)
        if(line MATCHES "\"${pattern}")
          set(offends ON)
        endif()
      endforeach()
      if(offends)
        file(RELATIVE_PATH rel ${SOURCE_DIR} ${f})
        list(APPEND bad "${rel}: ${line}")
      endif()
    endforeach()
  endforeach()
endforeach()
if(bad)
  list(JOIN bad "\n" text)
  message(FATAL_ERROR "Lower layers include from above:\n${text}")
endif()
