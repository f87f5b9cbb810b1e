# The WebAssembly build (emscripten): programs run by node, and the module a web page loads.

# A command-line program for node: files through node's own file system (standard input and
# output among them), main's return as node's exit status, memory that grows as a class set needs.
function(tavimo_node_program target)
  if(NOT EMSCRIPTEN)
    return()
  endif()
  target_link_options(${target} PRIVATE -sENVIRONMENT=node -sNODERAWFS=1 -sEXIT_RUNTIME=1
                      -sALLOW_MEMORY_GROWTH=1
                      "SHELL:--pre-js ${PROJECT_SOURCE_DIR}/cmake/wasm_bytes_from_file.js")
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS
                                                ${PROJECT_SOURCE_DIR}/cmake/wasm_bytes_from_file.js)
endfunction()
