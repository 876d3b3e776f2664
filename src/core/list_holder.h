/*
 * Wraps a vector of any element type in one field.
 */
#pragma once

#include <vector>

template <typename T> struct ListHolder { std::vector<T> Values; };
