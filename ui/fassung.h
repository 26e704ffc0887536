#pragma once

// The program's version: the project's version in CMake, written into a generated source
// when configuring, so that the package, --version and the metainfo never disagree.
extern const char* const Verantis_Fassung;
