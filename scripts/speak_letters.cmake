# Speaks each letter in a Brazilian Portuguese voice into OUT/<letter>.wav.
file(MAKE_DIRECTORY ${OUT})
foreach(L a b c d e f g h i j k l m n o p q r s t u v w x y z)
  execute_process(COMMAND ${ESPEAK} -v pt-br -s 150 -w ${OUT}/${L}.wav "${L}" RESULT_VARIABLE R OUTPUT_QUIET ERROR_QUIET)
  if(NOT R EQUAL 0)
    file(REMOVE ${OUT}/${L}.wav)
  endif()
endforeach()
