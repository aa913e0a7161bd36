/*
 * Gathers the strings and Euler angles that code shares with content, sorted into namespaces by
 * what they label. A string here works only while it equals the one in the content, letter for
 * letter, so a value may change only together with its counterpart there. Code that uses the
 * constants instead of literals keeps that dependence in one place. Being inline, each constant is
 * one object for the whole program, however many sources include the header.
 */
#pragma once

#include "Engine/Engine.h"

// Names that code shares with content.

namespace AnimationParametersNames
{
inline constexpr const char* Throw = "Throw";
inline constexpr const char* DontThrow = "DontThrow";
inline constexpr const char* Backswing = "Backswing";
inline constexpr const char* ThrowbladeRotate = "ThrowbladeRotate";
inline constexpr const char* Attack = "Attack";
inline constexpr const char* Aggro = "Aggro";
inline constexpr const char* Idle = "Idle";
inline constexpr const char* OnLeftWall = "OnLeftWall";
inline constexpr const char* OnRightWall = "OnRightWall";
inline constexpr const char* OnFloor = "OnFloor";
inline constexpr const char* IsFalling = "IsFalling";
inline constexpr const char* OnCeiling = "OnCeilng"; // The animators spell it so.
inline constexpr const char* MovementVelocity = "MovementVelocity";
inline constexpr const char* Aggressive = "Aggressive";
} // namespace AnimationParametersNames

/// Facings, as Euler angles.
namespace Rotations
{
inline const Vector3 RightRotation(0, 90, 0);
inline const Vector3 LeftRotation(0, -90, 0);
inline const Vector3 DefaultRotation(0, 180, 0);
// The same yaw of -90 as LeftRotation, with a pitch of 90 added.
inline const Vector3 OnCeilingRotation(90, -90, 0);
// DefaultRotation with a half turn about Z added.
inline const Vector3 UpsideDownRotation(0, 180, 180);
} // namespace Rotations

namespace LayerNames
{
inline constexpr const char* Cut = "Cut";
inline constexpr const char* Enemy = "Enemy";
} // namespace LayerNames

namespace SceneNames
{
inline constexpr const char* StartScene = "StartScene";
} // namespace SceneNames

namespace TagNames
{
inline constexpr const char* Player = "Player";
inline constexpr const char* LeftWall = "LeftWall";
inline constexpr const char* RightWall = "RightWall";
inline constexpr const char* Floor = "Floor";
inline constexpr const char* Ceiling = "Ceiling";
} // namespace TagNames
