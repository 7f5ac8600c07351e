// Hero falling and jumping: the jump test, the UP key and the per-frame vertical motion.
#pragma once

// True when a jump may start or go on; spends energy and may play the jump sound.
bool try_jump();

// UP held: starts or re-arms a jump when try_jump grants it.
void handle_jump_key();

// Rising, standing, hanging or falling: once per frame in every state of the game.
void apply_gravity();
