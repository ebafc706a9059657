# Builds one example collection file from its text source with tonvale-cli.
#   cmake -DCLI=tonvale-cli -DSOURCE=Name.txt -DOUTPUT=Name.mcf -P MakeCollection.cmake
# Source lines: "name | tempo | melody"; blank lines and lines starting with "#" are skipped.
# The file is built under a temporary name and moved into place only when complete.
foreach(var CLI SOURCE OUTPUT)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "MakeCollection.cmake needs -D${var}=...")
  endif()
endforeach()

set(partial "${OUTPUT}.partial")
file(REMOVE "${partial}")

function(run_cli)
  execute_process(COMMAND "${CLI}" collection ${ARGN}
                  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT result EQUAL 0)
    file(REMOVE "${partial}")
    message(FATAL_ERROR "tonvale-cli collection ${ARGN} failed (${result}):\n${out}${err}")
  endif()
endfunction()

run_cli(new "${partial}")
file(STRINGS "${SOURCE}" lines ENCODING UTF-8)
foreach(line IN LISTS lines)
  if(line MATCHES "^[ \t]*(#|$)")
    continue()
  endif()
  if(NOT line MATCHES "^([^|]+)\\|[ \t]*([0-9]+)[ \t]*\\|(.+)$")
    file(REMOVE "${partial}")
    message(FATAL_ERROR "${SOURCE}: not \"name | tempo | melody\": ${line}")
  endif()
  string(STRIP "${CMAKE_MATCH_1}" name)
  set(tempo "${CMAKE_MATCH_2}")
  string(STRIP "${CMAKE_MATCH_3}" melody)
  run_cli(add "${partial}" "${name}" "${tempo}" "${melody}")
endforeach()
file(RENAME "${partial}" "${OUTPUT}")
