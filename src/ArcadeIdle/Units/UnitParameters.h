#pragma once

/// Names that the code of the island's units shares with their controllers and clips.
namespace Implementations::Arcade::UnitParameters
{

inline constexpr const char* MovementVelocity = "MovementVelocity";
inline constexpr const char* TargetExist = "TargetExist";
inline constexpr const char* DashStart = "DashStart";
inline constexpr const char* DashFinish = "DashFinish";
inline constexpr const char* AttackParam = "Attack";
inline constexpr const char* AttackNumParam = "AttackNum";
inline constexpr const char* IdleBlend = "IdleBlend";
inline constexpr const char* ToIdle = "ToIdle";
inline constexpr const char* TakeDamage = "TakeDamage";
inline constexpr const char* DamageNum = "DamageNum";
inline constexpr const char* Dead = "Dead";

/// The animation event at which a swing lands.
inline constexpr const char* ApplyDamage = "ApplyDamage";

} // namespace Implementations::Arcade::UnitParameters
