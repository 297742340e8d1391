# Warning set for our own targets. MINIBOX_WERROR turns them into errors (CI builds).
add_library(minibox_warnings INTERFACE)
target_compile_options(minibox_warnings INTERFACE -Wall -Wextra -Wpedantic $<$<CXX_COMPILER_ID:GNU>:-Wshadow=local> -Wnon-virtual-dtor
  -Wno-missing-field-initializers)
# GCC 12 reports false -Wrestrict, -Wstringop-overflow and -Warray-bounds on inlined std::string copies
# at -O3 (the release build) and false -Wmaybe-uninitialized inside std::optional / std::variant; all are
# known compiler bugs, not findings in our code.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  target_compile_options(minibox_warnings INTERFACE -Wno-restrict -Wno-stringop-overflow -Wno-array-bounds
    -Wno-maybe-uninitialized)
endif()
if(MINIBOX_WERROR)
  target_compile_options(minibox_warnings INTERFACE -Werror)
endif()
if(MINIBOX_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
