/*
 * Gives the map's layers one shared set of colours, written as 0xRRGGBB. The alpha byte of each is
 * zero, which does not matter to a QColor made from a QRgb, but code that reads alpha would see
 * them as transparent.
 */
#pragma once

#include <QRgb>

constexpr QRgb LAND = 0xF1F0EC;
constexpr QRgb WATER = 0xA9D8F2;
constexpr QRgb SHALLOWS = 0xB9E0F5;
constexpr QRgb BANK = 0xD9EBCD;
constexpr QRgb GRASS = 0xCDE8C0;
constexpr QRgb TREE = 0xB7DCA9;
constexpr QRgb FOOTPATH = 0xEFF6E6;
constexpr QRgb HOUSE = 0xE4E3DF;
constexpr QRgb HOUSE_EDGE = 0xD7D6D1;
constexpr QRgb SHOP = 0xF0E5D5;
constexpr QRgb SHOP_EDGE = 0xE3D5C0;
constexpr QRgb STREET = 0xFFFFFF;
constexpr QRgb STREET_EDGE = 0xDDDEDD;
constexpr QRgb MAIN_ROAD = 0xFFF4CF;
constexpr QRgb MAIN_ROAD_EDGE = 0xEBDAA8;
constexpr QRgb STREET_TEXT = 0x78838D;
constexpr QRgb DISTRICT_TEXT = 0x66727E;
constexpr QRgb TOWN_TEXT = 0x35424F;
constexpr QRgb PARK_TEXT = 0x4C8A50;
constexpr QRgb WATER_TEXT = 0x4A8DB8;
