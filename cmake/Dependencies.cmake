find_package(Qt6 6.4 REQUIRED COMPONENTS
             Core Gui Network Qml Quick Multimedia Svg Positioning WebSockets Sql Test)
find_package(nlohmann_json 3.11 REQUIRED)
find_package(Fontconfig 2.14 REQUIRED)
find_package(GTest REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(Sodium REQUIRED IMPORTED_TARGET libsodium)
pkg_check_modules(SQLite3 REQUIRED IMPORTED_TARGET sqlite3)
find_library(PHONENUMBER_LIBRARY phonenumber REQUIRED)
find_library(PROTOBUF_LIBRARY protobuf REQUIRED)

# A precompiled header serves only sources built with the same definitions, so all of the app shares one set.
add_library(tirvo_libraries INTERFACE)
target_link_libraries(tirvo_libraries INTERFACE
  Qt6::Core Qt6::Gui Qt6::Network Qt6::Qml Qt6::Quick Qt6::Svg Qt6::Positioning Qt6::WebSockets
  nlohmann_json::nlohmann_json PkgConfig::Sodium Fontconfig::Fontconfig)
