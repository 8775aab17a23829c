#pragma once

namespace td {

// How the player model's hand and eyes behave, in one place so a designer can make the player
// quicker or clumsier. Times are in seconds of game time, distances in screen pixels.
struct PlayerHabits {
    // A person needs a quarter to half a second to see that the enemy to point at has changed
    // and to start moving the hand.
    float reactionShortest = 0.25f;
    float reactionLongest = 0.5f;
    // A thumb crosses a phone's screen, 1334 pixels wide at the game's design size, in a little
    // over a second.
    float handSpeed = 1200;
    // A fingertip lands up to a few millimetres off what it aims at: a couple of dozen pixels.
    float aimError = 24;
    // A person holds the finger down for some seconds at a time, then lets go for a moment to
    // rest it or look at the screen, and puts it down again.
    float holdShortest = 4;
    float holdLongest = 10;
    float restShortest = 0.3f;
    float restLongest = 0.8f;
    // A gem that fills is noticed only after about a second, when the eyes leave the enemies.
    float noticeShortest = 0.7f;
    float noticeLongest = 1.5f;
    // Reading the bar, finding the button and dragging it onto the crowd takes half a second.
    int dragFrames = 30;
    // The crowd a person picks is the one they see, not the best one: up to this far off its
    // middle, in pixels.
    float crowdError = 40;
};

} // namespace td
