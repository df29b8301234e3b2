// SPDX-License-Identifier: MIT
#pragma once

#include "theme/container.h"

#include <cstdint>
#include <map>
#include <string>

// The writer's state: emptied at the start of every build, left behind until the next.
extern p3tStringTable strings;
extern p3tStringTable ids;
// Holds one value per key and iterates in ascending key order.
extern std::map<std::uint32_t, std::uint32_t> idParents;
extern p3tElementTable elements;
// Shared globals, so two builds must not overlap: the second would empty what the first still
// uses.
extern std::uint32_t element_offset;
extern std::uint32_t string_offset;
extern std::uint32_t ids_offset;
extern std::uint32_t file_offset;

std::uint32_t buildString(const std::string &text);
// Keep the result as a reference; with plain `auto` the attribute functions would be handed a
// copy.
p3tElement &buildElement(const std::string &name, std::uint32_t parent, std::uint32_t prev_sibling);
void buildIntegerAttribute(p3tElement &element, const std::string &name, std::uint32_t number);
void buildFloatAttribute(p3tElement &element, const std::string &name, float number);
void buildStringAttribute(p3tElement &element, const std::string &name, const std::string &text);
void buildIdAttribute(p3tElement &element, const std::string &name, const std::string &text);
// `bytes` carries no length, so `count` must not exceed what is readable there. A 64-bit size of
// 4294967296 would narrow to 0.
void buildFileAttribute(p3tElement &element, const std::string &name, const std::uint8_t *bytes,
                        std::uint32_t count);
