/*
 * Declares the scenes that the table in pictures.cpp looks up by name. They share one signature
 * because that table stores them as plain function pointers, so a new scene needs a definition, a
 * declaration here and an entry there.
 */
#pragma once

// Forward declarations suffice for references; files that define scenes include scenery.h.
class Sketch;
struct Light;

// Each scene fills a sketch of any shape. Indoor scenes ignore the light.

void DrawSkyline(Sketch& sketch, const Light& light);
void DrawHarbour(Sketch& sketch, const Light& light);
void DrawHeadland(Sketch& sketch, const Light& light);
void DrawBridge(Sketch& sketch, const Light& light);
void DrawHills(Sketch& sketch, const Light& light);
void DrawBalloons(Sketch& sketch, const Light& light);
void DrawPark(Sketch& sketch, const Light& light);
void DrawFlowers(Sketch& sketch, const Light& light);

void DrawStreet(Sketch& sketch, const Light& light);
void DrawFireworks(Sketch& sketch, const Light& light);
void DrawConcert(Sketch& sketch, const Light& light);
void DrawBookshelves(Sketch& sketch, const Light& light);
void DrawMural(Sketch& sketch, const Light& light);

void DrawCoffee(Sketch& sketch, const Light& light);
void DrawPizza(Sketch& sketch, const Light& light);
void DrawNoodles(Sketch& sketch, const Light& light);
void DrawDoughnuts(Sketch& sketch, const Light& light);
void DrawFruit(Sketch& sketch, const Light& light);
