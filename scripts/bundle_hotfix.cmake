# Bundles the hot-update side's Lua modules into the one file that the client loads, and writes the
# symbols that map module names back to files. Run as:
#   cmake -DSOURCES=<dir> -DBUNDLE=<file> -DSYMBOLS=<file> -P bundle_hotfix.cmake
# Each file <Class>.lua becomes the module "HotFix_Project.<Class>", and each story script
# StoryScripts/<id>.lua the module "HotFix_Project.StoryScripts.<id>".

function(json_quote out text)
  string(REPLACE "\\" "\\\\" text "${text}")
  string(REPLACE "\"" "\\\"" text "${text}")
  string(REPLACE "\r" "\\r" text "${text}")
  string(REPLACE "\n" "\\n" text "${text}")
  string(REPLACE "\t" "\\t" text "${text}")
  set(${out} "\"${text}\"" PARENT_SCOPE)
endfunction()

file(GLOB modules RELATIVE "${SOURCES}" "${SOURCES}/*.lua" "${SOURCES}/StoryScripts/*.lua")
list(SORT modules)
set(bundle "{\"modules\": [")
set(symbols "{\"files\": {")
set(separator "")
foreach(module IN LISTS modules)
  get_filename_component(class "${module}" NAME_WE)
  get_filename_component(folder "${module}" DIRECTORY)
  if(folder)
    set(class "${folder}.${class}")
  endif()
  file(READ "${SOURCES}/${module}" source)
  json_quote(quoted_source "${source}")
  json_quote(quoted_name "HotFix_Project.${class}")
  json_quote(quoted_file "${module}")
  string(APPEND bundle "${separator}\n  {\"name\": ${quoted_name}, \"source\": ${quoted_source}}")
  string(APPEND symbols "${separator}\n  ${quoted_name}: ${quoted_file}")
  set(separator ",")
endforeach()
string(APPEND bundle "\n]}\n")
string(APPEND symbols "\n}}\n")
file(WRITE "${BUNDLE}" "${bundle}")
file(WRITE "${SYMBOLS}" "${symbols}")
