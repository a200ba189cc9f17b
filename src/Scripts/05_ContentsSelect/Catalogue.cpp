/*
 * Holds the fixed list of patients from which the board builds its queue and the test menu its
 * options.
 */
#include "Scripts/05_ContentsSelect/Catalogue.h"

namespace Pomuru_Vetaria::Scripts::_05_ContentsSelect {

// The list is built on the first call and shared by all callers for the rest of the run. Whoever
// needs another order sorts or shuffles a copy, as IconController does.
const std::vector<SIcon>& Catalogue() {
    using enum EActivityKind;
    using enum EAnimalKind;
    using enum EColor;
    // The order matters for the first nine, which fill the top three rows from left to right. Row
    // 0 is out of sight, so the child first sees the fourth to the ninth: Skin, Teeth, Bone, Cold,
    // Hotel, Hot. The others are shuffled. Keep each patient unique, since a returning patient is
    // found on the board by value.
    static const std::vector<SIcon> patients{
        {Bone, Poodle, Brown},      {Ear, Poodle, Grey},         {Eye, Shorthair, Yellow},   {Skin, Shorthair, Mix},
        {Teeth, Persian, White},    {Bone, Poodle, Grey},        {Cold, Labrador, Yellow},   {Hotel, Rabbit, Grey},
        {Hot, Lizard, Yellow},      {Birth, Parrot, Blue},       {Birth, Parrot, Green},     {Bone, Labrador, Brown},
        {Bone, Labrador, Yellow},   {Cold, Labrador, Brown},     {Cold, Poodle, Brown},      {Cold, Poodle, Grey},
        {Ear, Labrador, Brown},     {Ear, Labrador, Yellow},     {Ear, Poodle, Brown},       {Eye, Persian, Brown},
        {Eye, Persian, White},      {Eye, Shorthair, Mix},       {Fur, Rabbit, Brown},       {Fur, Rabbit, Grey},
        {Hot, Lizard, Grey},        {Skin, Persian, Brown},      {Skin, Persian, White},     {Skin, Shorthair, Yellow},
        {Stomach, Labrador, Brown}, {Stomach, Labrador, Yellow}, {Stomach, Poodle, Brown},   {Stomach, Poodle, Grey},
        {Teeth, Persian, Brown},    {Teeth, Shorthair, Mix},     {Teeth, Shorthair, Yellow}, {Hotel, Labrador, Brown},
        {Hotel, Labrador, Yellow},  {Hotel, Lizard, Grey},       {Hotel, Lizard, Yellow},    {Hotel, Parrot, Blue},
        {Hotel, Parrot, Green},     {Hotel, Persian, Brown},     {Hotel, Persian, White},    {Hotel, Poodle, Brown},
        {Hotel, Poodle, Grey},      {Hotel, Rabbit, Brown},      {Hotel, Shorthair, Mix},    {Hotel, Shorthair, Yellow},
    };
    return patients;
}

}  // namespace Pomuru_Vetaria::Scripts::_05_ContentsSelect
