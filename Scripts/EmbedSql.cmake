# The python3 first on PATH need not be the one that the distribution's Jinja is installed for.
function(has_jinja result python)
    execute_process(COMMAND ${python} -c "import jinja2" RESULT_VARIABLE failed OUTPUT_QUIET ERROR_QUIET)
    if(failed)
        set(${result} FALSE PARENT_SCOPE)
    endif()
endfunction()
find_program(JINJA_PYTHON NAMES python3 python HINTS /usr/bin VALIDATOR has_jinja REQUIRED)

# embed_sql(<target> <folder> <KIND:PATH>...) compiles the folder's rendered SQL into the target; see embed_sql.py.
function(embed_sql target folder)
    set(script ${PROJECT_SOURCE_DIR}/Scripts/embed_sql.py)
    set(output ${PROJECT_BINARY_DIR}/sql/${target})
    file(GLOB_RECURSE inputs CONFIGURE_DEPENDS ${folder}/*.sql)
    foreach(module ${ARGN})
        string(REGEX REPLACE ".*[:/]" "" name ${module})
        list(APPEND generated ${output}/Sql/${name}.h ${output}/Sql/${name}.cpp)
    endforeach()
    # Rewritten only when it changes, so that removing a file renders again too.
    file(CONFIGURE OUTPUT ${output}/inputs.txt CONTENT "${inputs}")
    add_custom_command(OUTPUT ${generated}
        COMMAND ${JINJA_PYTHON} ${script} ${folder} ${output} ${ARGN}
        DEPENDS ${script} ${inputs} ${output}/inputs.txt
        COMMENT "Rendering the SQL of ${target}")
    target_sources(${target} PRIVATE ${generated})
    target_include_directories(${target} PUBLIC ${output})
endfunction()
