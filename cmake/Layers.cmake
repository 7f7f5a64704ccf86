# Layers the compiler enforces. Every folder of src/ is one layer, and its headers are included
# as "layer/Header.h". Exposing src/ itself would let any file include any layer, so each layer
# gets an include root of its own in the build tree that holds only its own folder, filled with
# one forwarding header per real header (no symbolic links, which Windows makes hard). A target
# sees its own root and, through PUBLIC linking, the roots of the layers it links; an include
# that points up a layer then finds no file and the build stops.
#
#   pelaro_layer_includes(<target> PUBLIC|PRIVATE)   called in the layer's own folder
function(pelaro_layer_includes target scope)
    get_filename_component(layer ${CMAKE_CURRENT_SOURCE_DIR} NAME)
    set(root ${PROJECT_BINARY_DIR}/layers/${layer})
    file(GLOB headers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
    set(wanted "")
    foreach(header ${headers})
        get_filename_component(name ${header} NAME)
        list(APPEND wanted ${root}/${layer}/${name})
        # Written only when it changes, so a new configure rebuilds nothing.
        set(forwarder ${root}/${layer}/${name})
        set(content "#include \"${header}\"\n")
        set(written "")
        if(EXISTS ${forwarder})
            file(READ ${forwarder} written)
        endif()
        if(NOT written STREQUAL content)
            file(WRITE ${forwarder} "${content}")
        endif()
    endforeach()
    # A header that was deleted or renamed must not live on as its forwarder.
    file(GLOB existing ${root}/${layer}/*.h)
    foreach(forwarder ${existing})
        if(NOT forwarder IN_LIST wanted)
            file(REMOVE ${forwarder})
        endif()
    endforeach()
    target_include_directories(${target} ${scope} ${root})
endfunction()
