# Runs quillon_runner twice with the same options and checks that every output file is the
# same, byte for byte, and that the outputs hold what was asked for.
# -D RUNNER=path -D SCRIPT=path -D WORK=folder
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/a ${WORK}/b)
foreach(run a b)
  execute_process(
    COMMAND ${RUNNER} --frames 160 --seed 9 --script ${SCRIPT}
      --digests ${WORK}/${run}/digests.txt --dump 0,159 --dump-file ${WORK}/${run}/state.jsonl
      --bmp 159 --bmp-prefix ${WORK}/${run}/frame_
    RESULT_VARIABLE status
    ERROR_VARIABLE errors)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "quillon_runner failed (${status}): ${errors}")
  endif()
endforeach()
foreach(output digests.txt state.jsonl frame_159.bmp)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK}/a/${output} ${WORK}/b/${output}
    RESULT_VARIABLE differ)
  if(NOT differ EQUAL 0)
    message(FATAL_ERROR "${output} differs between two runs with the same inputs")
  endif()
endforeach()
file(STRINGS ${WORK}/a/digests.txt digests)
list(LENGTH digests frames)
if(NOT frames EQUAL 160)
  message(FATAL_ERROR "expected 160 digests, got ${frames}")
endif()
file(STRINGS ${WORK}/a/state.jsonl states)
list(LENGTH states dumps)
if(NOT dumps EQUAL 2)
  message(FATAL_ERROR "expected 2 state lines, got ${dumps}")
endif()
file(REMOVE_RECURSE ${WORK})
