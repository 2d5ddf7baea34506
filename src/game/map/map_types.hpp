// Enumerations of map assets, map input, tracking and flying.
#pragma once

#include <cstdint>

#include "platform/base/enum.hpp"

namespace brevink {

/// State of a map asset, mostly set by the server.
// clang-format off
BREVINK_ENUM(eMapAssetState,
  ResetToOrig = -1,   // back to the state the asset was placed with
  Normal = 0,
  Locked = 1,
  Enemy = 2,
  Disable = 3,
  Invisible = 4,
  Actived = 5)
// clang-format on

/// Kinds of map asset.
BREVINK_ENUM(eMapAssetType, Enemy = 0, MapEnemy = 1, Chest = 2, Village = 3, MenPai = 4, Mine = 5, Plant = 6, NPC = 7,
             Building = 8, EnemyInFuBen = 9, FuBen = 10, Transport = 11, ChestInVillage = 12, MapObstacle = 13,
             MapEvent = 14, TimeReward = 15, ShopUnitItem = 16, DynamicObject = 17, PolygonalMapArea = 18,
             RecordChest = 19)

/// How an asset's mover is stepped.
// clang-format off
BREVINK_ENUM(eAssetMoveType,
  Static = 0,          // never moves
  VisibleUpdate = 1,   // only while its map is current and the object is active
  AlwaysUpdate = 2)
// clang-format on

/// Whether the party leader stops after touching a map point.
BREVINK_ENUM(ePlayerMeetMapPointPostProcess, StopWalk = 0, ContinueWalk = 1)

/// How the player moves the party.
BREVINK_ENUM(eMoveInputType, JoyStick = 0, ClickMap = 1)

/// Kinds of screen-edge tracking.
BREVINK_ENUM(eTrackingObjectType, Quest_Main = 0, Quest_Sub = 1, Quest_Sub_Other = 2, PlayerInRange = 3)

/// State of the flying tool.
// clang-format off
BREVINK_ENUM(eFeiXingState,
  Low = 0,        // normal movement
  High = 1,       // flying
  LowLimit = 2)   // energy ran out; behaves like Low
// clang-format on

}  // namespace brevink
