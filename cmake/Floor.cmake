# A floor is one static library made of every source below its folder. It sees only the floors it names,
# so an include that runs upward fails to compile.
function(zarn_floor name)
    cmake_parse_arguments(FLOOR "" "" "DEPENDS;PRIVATE" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    if(ZARN_SKIP_SOURCES)
        # For a developer's build while a neighbouring folder is half written.
        list(FILTER sources EXCLUDE REGEX "${ZARN_SKIP_SOURCES}")
    endif()
    add_library(zarn_${name} STATIC ${sources})
    # Each floor's headers are reached as "floor/...", from src/ of its own folder only.
    set(root ${CMAKE_BINARY_DIR}/include/${name})
    file(MAKE_DIRECTORY ${root})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${name} SYMBOLIC)
    target_include_directories(zarn_${name} PUBLIC ${root})
    target_link_libraries(zarn_${name} PUBLIC ${FLOOR_DEPENDS} PRIVATE ${FLOOR_PRIVATE})
endfunction()
