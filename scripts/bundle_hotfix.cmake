# Bundles the hot-update side's Lua modules into the one file that the client loads, and writes the
# symbols that map module names back to files. Run as:
#   cmake -DSOURCES=<dir> -DBUNDLE=<file> -DSYMBOLS=<file> -P bundle_hotfix.cmake
# Each file <Class>.lua becomes the module "HotFix_Project.<Class>"; a file in a subfolder takes the
# folders into its name, so StoryScripts/<id>.lua becomes "HotFix_Project.StoryScripts.<id>".

function(json_quote out text)
  string(REPLACE "\\" "\\\\" text "${text}")
  string(REPLACE "\"" "\\\"" text "${text}")
  string(REPLACE "\r" "\\r" text "${text}")
  string(REPLACE "\n" "\\n" text "${text}")
  string(REPLACE "\t" "\\t" text "${text}")
  set(${out} "\"${text}\"" PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE modules RELATIVE "${SOURCES}" "${SOURCES}/*.lua")
list(SORT modules)
set(bundle "{\"modules\": [")
set(symbols "{\"files\": {")
set(separator "")
foreach(module IN LISTS modules)
  # The module name is the relative path without ".lua", its folders joined by dots.
  string(REGEX REPLACE "\\.lua$" "" class "${module}")
  string(REPLACE "/" "." class "${class}")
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
