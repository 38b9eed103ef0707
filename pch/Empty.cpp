// The source of the targets that only make the precompiled headers (see CMakeLists.txt).
