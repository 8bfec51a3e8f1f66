/*
 * Fills a registry with the engine's own types, area by area: scene, rendering, animation, audio,
 * physics, then sprites, text and particles. The interface types come last, through a function of
 * their own. The Runtime's constructor calls this on the current registry, before the game adds
 * its types and before any load hook runs.
 */
#include "engine/RegisterTypes.h"

#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/TypeRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Lighting.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/SceneLighting.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/materials/ShaderCollection.h"
#include "engine/render/particles/ParticleEffect.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/render/text/Font.h"
#include "engine/render/text/WorldText.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SpawnPool.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RegisterUiTypes.h"

namespace Engine {

void RegisterTypes(TypeRegistry& types) {
    types.Add<LayerSettings, Transform, SpawnPool>();
    types.Add<Shader, ShaderCollection, Material, Mesh, Lighting, QualitySettings, Camera, MeshRenderer,
              SceneLighting>();
    types.Add<AnimationClip, AnimationGraph, Animator, ClipPlayer>();
    types.Add<AudioClip, AudioSource>();
    types.Add<PhysicsSettings, SphereCollider, CapsuleCollider, BoxCollider, CharacterController, RigidBody>();
    types.Add<Sprite, SpriteRenderer, Font, WorldText, ParticleEffect, ParticleSystem>();
    // Goes into the same registry, so a caller of this function needs no second call for the
    // interface.
    RegisterUiTypes(types);
}

} // namespace Engine
