/*
 * Draws a DrawList with OpenGL ES 3 into an offscreen scene, multisampled if asked, and copies the
 * result to the framebuffer the caller names. Draw runs the passes in a fixed order: instances are
 * uploaded, then come the shadow map, the views into textures, the main view with its overlays,
 * and the UI, because later passes read what earlier ones made. Both Upload methods keep GPU
 * copies keyed by address and checked by owner and revision, and Collect drops the ones left
 * unused, measured in _frames. The passes share GL's global state, so they set what they need and
 * put back the depth mask that clears depend on. A GL context must be current from construction to
 * destruction.
 */
#include "host/Renderer.h"

#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

#include <GLES3/gl3.h>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <cmath>
#include <cstddef>
#include <stdexcept>
#include <string>

namespace fortsack {

namespace {

// The texture, the viewport of the shadow pass and the texel size given to the mesh shader all
// come from this one number and have to agree.
constexpr int ShadowMapSize = 2048;
// Unused GPU copies of meshes and textures are let go this often, in frames.
constexpr int CollectEvery = 120;

// The attribute locations are a contract with Upload, which sets 0 to 2, and BindInstances, which
// sets the rest. A mat4 takes four locations, so instanceMatrix fills 3 to 6 and the instance
// colour comes at 7. The vertex, instance and material colours multiply, so white in one of them
// leaves the others unchanged.
const char* const MeshVertexShader = R"(#version 300 es
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 color;
layout(location = 3) in mat4 instanceMatrix;
layout(location = 7) in vec4 instanceColor;
uniform mat4 viewProjection;
uniform mat4 shadowMatrix;
uniform vec4 materialColor;
out vec3 vNormal;
out vec4 vColor;
out vec3 vWorld;
out vec4 vShadow;
void main() {
    vec4 world = instanceMatrix * vec4(position, 1.0);
    vWorld = world.xyz;
    vNormal = mat3(instanceMatrix) * normal;
    vColor = color * instanceColor * materialColor;
    vShadow = shadowMatrix * world;
    gl_Position = viewProjection * world;
}
)";

// The light direction points away from the sun, hence the minus sign in the dot product. Sunlit
// maps clip space from -1..1 to 0..1 and treats places outside the shadow map as lit. The sky
// factor runs from 0.8 for a normal facing sideways or down to 1.0 for one along -z, and emission
// is added after the light, so it shows in the dark. A fog density above 0 gives exponential fog
// and ignores the range; otherwise fog is linear, so a range of 10 to 30 gives half fog at a
// distance of 20.
const char* const MeshFragmentShader = R"(#version 300 es
precision highp float;
precision highp sampler2DShadow;
in vec3 vNormal;
in vec4 vColor;
in vec3 vWorld;
in vec4 vShadow;
uniform vec3 lightDirection;
uniform vec3 lightColor;
uniform vec3 ambient;
uniform vec3 emission;
uniform vec3 eye;
uniform bool unlit;
uniform bool shadows;
uniform float shadowTexel;
uniform sampler2DShadow shadowMap;
uniform bool fog;
uniform vec3 fogColor;
uniform vec2 fogRange;
uniform float fogDensity;
out vec4 fragment;

float Sunlit() {
    if (!shadows)
        return 1.0;
    vec3 place = vShadow.xyz / vShadow.w * 0.5 + 0.5;
    if (place.x <= 0.0 || place.x >= 1.0 || place.y <= 0.0 || place.y >= 1.0 || place.z >= 1.0)
        return 1.0;
    // Four filtered taps give a soft edge a few texels wide.
    float o = shadowTexel;
    return 0.25 * (texture(shadowMap, place + vec3(-o, -o, 0.0)) + texture(shadowMap, place + vec3(o, -o, 0.0)) +
                   texture(shadowMap, place + vec3(-o, o, 0.0)) + texture(shadowMap, place + vec3(o, o, 0.0)));
}

void main() {
    vec3 color = vColor.rgb;
    if (!unlit) {
        vec3 n = normalize(vNormal);
        float facing = max(dot(n, -lightDirection), 0.0);
        // Faces turned up (towards -z) catch a little more of the sky.
        float sky = 0.8 + 0.2 * clamp(-n.z, 0.0, 1.0);
        color *= ambient * sky + lightColor * facing * Sunlit();
    }
    color += emission;
    if (fog) {
        float away = distance(vWorld, eye);
        float amount = fogDensity > 0.0 ? 1.0 - exp(-fogDensity * away)
                                        : clamp((away - fogRange.x) / (fogRange.y - fogRange.x), 0.0, 1.0);
        color = mix(color, fogColor, amount);
    }
    fragment = vec4(color, vColor.a);
}
)";

// Uses the same locations for position and instance matrix as the mesh shader, so the shadow pass
// can draw from the same vertex arrays.
const char* const ShadowVertexShader = R"(#version 300 es
layout(location = 0) in vec3 position;
layout(location = 3) in mat4 instanceMatrix;
uniform mat4 shadowMatrix;
void main() { gl_Position = shadowMatrix * instanceMatrix * vec4(position, 1.0); }
)";

// Has no output because the shadow framebuffer has no colour; the depth is written without the
// shader's help.
const char* const ShadowFragmentShader = R"(#version 300 es
precision mediump float;
void main() {}
)";

// The locations and component counts match the FlatVertex attributes that the Renderer constructor
// sets up; change both together.
const char* const FlatVertexShader = R"(#version 300 es
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
layout(location = 3) in vec4 outlineColor;
layout(location = 4) in vec2 edges;
uniform mat4 matrix;
out vec2 vUv;
out vec4 vColor;
out vec4 vOutline;
out vec2 vEdges;
void main() {
    vUv = uv;
    vColor = color;
    vOutline = outlineColor;
    vEdges = edges;
    gl_Position = matrix * vec4(position, 1.0);
}
)";

// One shader serves sprites and text, so both can share a buffer. An edges.x of 0 marks a sprite;
// otherwise edges.x is the distance at which the glyph's face begins and edges.y where its outline
// begins, with no outline unless y is below x. With edges of 0.5 and 0.3, a distance of 0.4 well
// clear of both soft borders shows the outline colour alone. The least width of 1e-4 keeps the two
// limits of smoothstep apart where the distance is flat. Sprite texels are multiplied only by the
// tint, so they must be premultiplied already.
const char* const FlatFragmentShader = R"(#version 300 es
precision highp float;
in vec2 vUv;
in vec4 vColor;
in vec4 vOutline;
in vec2 vEdges;
uniform sampler2D sprites;
uniform sampler2D glyphs;
out vec4 fragment;
void main() {
    // Everything leaves here with premultiplied alpha.
    if (vEdges.x == 0.0) {
        fragment = texture(sprites, vUv) * vec4(vColor.rgb * vColor.a, vColor.a);
        return;
    }
    float distance = texture(glyphs, vUv).r;
    float width = max(fwidth(distance) * 0.7, 1e-4);
    float face = smoothstep(vEdges.x - width, vEdges.x + width, distance);
    float outline = vEdges.y < vEdges.x ? smoothstep(vEdges.y - width, vEdges.y + width, distance) : 0.0;
    vec4 outer = vec4(vOutline.rgb, 1.0) * vOutline.a * outline;
    vec4 inner = vec4(vColor.rgb, 1.0) * vColor.a;
    fragment = mix(outer, inner, face);
}
)";

// Returns a shader that the caller has to delete. A failure throws with the driver's message, cut
// to fit the log array.
unsigned Compile(GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        throw std::runtime_error(std::string("a shader didn't compile: ") + log);
    }
    return shader;
}

/// A linked program, with its uniforms found by name on first use.
struct Program {
    GLuint id = 0;
    // The transparent comparison lets a string_view be looked up without building a string; one is
    // built only the first time a name is asked for.
    std::map<std::string, GLint, std::less<>> uniforms;

    Program(const char* vertex, const char* fragment) {
        const GLuint v = Compile(GL_VERTEX_SHADER, vertex), f = Compile(GL_FRAGMENT_SHADER, fragment);
        id = glCreateProgram();
        glAttachShader(id, v);
        glAttachShader(id, f);
        glLinkProgram(id);
        // GL keeps a shader alive while it is attached to a program, so these calls only give up
        // our hold on them.
        glDeleteShader(v);
        glDeleteShader(f);
        GLint ok = 0;
        glGetProgramiv(id, GL_LINK_STATUS, &ok);
        if (!ok) {
            char log[2048] = {};
            glGetProgramInfoLog(id, sizeof log, nullptr, log);
            throw std::runtime_error(std::string("a shader program didn't link: ") + log);
        }
    }
    // Whoever owns the object owns the GL program, so the passes take it by reference and don't
    // copy it.
    ~Program() { glDeleteProgram(id); }

    // A name the program lacks is remembered as -1, which the glUniform calls silently ignore.
    // That also means a misspelt name draws wrongly without an error. The program must be in use
    // when a value is set through the location.
    GLint operator[](std::string_view name) {
        auto found = uniforms.find(name);
        if (found == uniforms.end())
            found = uniforms.emplace(std::string(name), glGetUniformLocation(id, std::string(name).c_str()))
                        .first;
        return found->second;
    }
};

Vec3 Rgb(const Color& color) {
    return {color.r, color.g, color.b};
}

} // namespace

// All three are compiled while the Renderer is constructed, so a shader error shows up there and
// not in the middle of a frame.
struct Renderer::Programs {
    Program mesh{MeshVertexShader, MeshFragmentShader};
    Program shadow{ShadowVertexShader, ShadowFragmentShader};
    Program flat{FlatVertexShader, FlatFragmentShader};
};

struct Renderer::GpuMesh {
    // The map's key is only an address; the owner and the revision together decide whether the
    // copy still matches its mesh.
    ObjectId owner;
    unsigned revision = 0;
    GLuint vertexArray = 0, vertices = 0, indices = 0;
    GLsizei indexCount = 0;
    // The value of _frames at the latest Upload, from which Collect reckons how long the copy has
    // lain idle.
    int lastUsed = 0;

    ~GpuMesh() {
        glDeleteVertexArrays(1, &vertexArray);
        glDeleteBuffers(1, &vertices);
        glDeleteBuffers(1, &indices);
    }
};

struct Renderer::GpuTexture {
    ObjectId owner;
    unsigned revision = 0;
    GLuint id = 0;
    int lastUsed = 0;
    /// For a texture that a camera draws into: the framebuffer around it and its depth.
    GLuint framebuffer = 0, depth = 0;

    // GL ignores the name 0 in these calls, so a texture without a framebuffer of its own needs no
    // special case.
    ~GpuTexture() {
        glDeleteFramebuffers(1, &framebuffer);
        glDeleteRenderbuffers(1, &depth);
        glDeleteTextures(1, &id);
    }
};

/// A framebuffer with colour and depth, multisampled or not.
struct Renderer::Target {
    GLuint framebuffer = 0, color = 0, depth = 0;
    // These hold what was last asked for, so that PrepareTarget can tell whether the storage still
    // fits.
    int width = 0, height = 0, samples = 0;

    ~Target() { Release(); }

    void Release() {
        glDeleteFramebuffers(1, &framebuffer);
        glDeleteRenderbuffers(1, &color);
        glDeleteRenderbuffers(1, &depth);
        // Names set to 0 tell PrepareTarget that there is nothing to reuse, and make a second
        // Release harmless, as the destructor may follow one.
        framebuffer = color = depth = 0;
    }
};

Renderer::Renderer() {
    // The string is null when no context is current. Any 3.x version passes the test, since only
    // the text up to the 3 is compared.
    const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    if (!version || std::string_view(version).find("OpenGL ES 3") == std::string_view::npos)
        throw std::runtime_error(std::string("OpenGL ES 3 is needed, and the context offers ") +
                                 (version ? version : "nothing"));
    _programs = std::make_unique<Programs>();
    glGetIntegerv(GL_MAX_SAMPLES, &_maxSamples);
    _scene = std::make_unique<Target>();
    _resolved = std::make_unique<Target>();
    glGenBuffers(1, &_instanceBuffer);

    glGenVertexArrays(1, &_flatVertexArray);
    glGenBuffers(1, &_flatVertices);
    glGenBuffers(1, &_flatIndices);
    // The vertex array remembers the index buffer bound while it is bound, and each attribute
    // remembers the array buffer of its own call. DrawFlat therefore only has to bind the vertex
    // array to get the whole layout back.
    glBindVertexArray(_flatVertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _flatVertices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _flatIndices);
    const auto field = [](std::size_t offset) { return reinterpret_cast<const void*>(offset); };
    constexpr GLsizei stride = sizeof(FlatVertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, field(offsetof(FlatVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, field(offsetof(FlatVertex, uv)));
    glEnableVertexAttribArray(2);
    // Colours are four bytes, normalized, so 255 reaches the shader as 1.0.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, field(offsetof(FlatVertex, color)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, field(offsetof(FlatVertex, outlineColor)));
    glEnableVertexAttribArray(4);
    glVertexAttribPointer(4, 2, GL_FLOAT, GL_FALSE, stride, field(offsetof(FlatVertex, edges)));
    glBindVertexArray(0);

    // Stands in wherever a batch has no texture: sampling it gives 1 in every channel, so only the
    // vertex colour counts. The value reads the same in either byte order.
    const std::uint32_t white = 0xFFFFFFFF;
    glGenTextures(1, &_white);
    glBindTexture(GL_TEXTURE_2D, _white);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, &white);
    // The default minifying filter wants mipmaps, and without them the texture would count as
    // incomplete and sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);

    glGenTextures(1, &_shadowMap);
    glBindTexture(GL_TEXTURE_2D, _shadowMap);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, ShadowMapSize, ShadowMapSize, 0, GL_DEPTH_COMPONENT,
                 GL_UNSIGNED_INT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // With comparison on, a lookup returns how much of the sampled place is lit, not a depth.
    // Together with the linear filter it blends several comparisons, which is what the
    // sampler2DShadow in the mesh shader expects.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &_shadowFramebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, _shadowFramebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _shadowMap, 0);
    // Only depth is attached, so drawing to and reading from colour are both switched off.
    const GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw std::runtime_error("the shadow map's framebuffer is incomplete");
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// The programs and the offscreen targets are released with their members after this body, so the
// context must stay current until the whole object is gone.
Renderer::~Renderer() {
    _meshes.clear();
    _textures.clear();
    glDeleteBuffers(1, &_instanceBuffer);
    glDeleteVertexArrays(1, &_flatVertexArray);
    glDeleteBuffers(1, &_flatVertices);
    glDeleteBuffers(1, &_flatIndices);
    glDeleteFramebuffers(1, &_shadowFramebuffer);
    glDeleteTextures(1, &_shadowMap);
    glDeleteTextures(1, &_white);
}

// Finds or makes the GPU copy of a mesh. An unchanged one is only stamped with the current frame;
// one with a new revision keeps its GL objects and gets new contents; one with another owner is
// replaced, which frees the old copy. A change to the mesh's data is seen only if its revision
// changes too. When it does upload, it leaves no vertex array bound, so callers bind theirs
// afterwards.
const Renderer::GpuMesh& Renderer::Upload(const Mesh& mesh) {
    std::unique_ptr<GpuMesh>& gpu = _meshes[&mesh];
    // Another mesh may since have taken a freed one's address; its id tells them apart.
    if (gpu && gpu->owner == ObjectId(mesh) && gpu->revision == mesh.revision) {
        gpu->lastUsed = _frames;
        return *gpu;
    }
    if (!gpu || !(gpu->owner == ObjectId(mesh))) {
        gpu = std::make_unique<GpuMesh>();
        gpu->owner = ObjectId(mesh);
        glGenVertexArrays(1, &gpu->vertexArray);
        glGenBuffers(1, &gpu->vertices);
        glGenBuffers(1, &gpu->indices);
    }
    gpu->revision = mesh.revision;
    gpu->lastUsed = _frames;
    gpu->indexCount = static_cast<GLsizei>(mesh.indices.size());

    // Positions, normals and colours one after the other in one buffer; missing normals or colours are
    // filled.
    const std::size_t count = mesh.positions.size();
    std::vector<Vec3> normals = mesh.normals;
    // Resizing also cuts off surplus entries, so all three arrays have one entry per position and
    // the offsets below hold. The filled-in normal points towards -z, the side the shader takes
    // for up.
    normals.resize(count, Vec3(0, 0, -1));
    std::vector<std::uint32_t> colors = mesh.colors;
    colors.resize(count, 0xFFFFFFFF);
    const std::size_t positionBytes = count * sizeof(Vec3), colorBytes = count * sizeof(std::uint32_t);
    glBindVertexArray(gpu->vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, gpu->vertices);
    // Room is reserved first and filled in three parts. With 100 vertices and 12 bytes to a Vec3,
    // positions start at 0, normals at 1200 and colours at 2400, 2800 bytes in all.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(2 * positionBytes + colorBytes), nullptr,
                 GL_STATIC_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(positionBytes), mesh.positions.data());
    glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(positionBytes),
                    static_cast<GLsizeiptr>(positionBytes), normals.data());
    glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(2 * positionBytes),
                    static_cast<GLsizeiptr>(colorBytes), colors.data());
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 0, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, 0, reinterpret_cast<const void*>(positionBytes));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, 0,
                          reinterpret_cast<const void*>(2 * positionBytes));
    // Has to happen while the mesh's vertex array is bound, which is what ties the indices to it.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu->indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(std::uint32_t)), mesh.indices.data(),
                 GL_STATIC_DRAW);
    // Unbinding keeps a later index buffer binding from changing this mesh's vertex array.
    glBindVertexArray(0);
    return *gpu;
}

// Returns the GL name to bind, and the white texture for a null or empty one, so callers needn't
// check. Reuse follows the same owner and revision rules as for meshes. It binds to whichever
// texture unit is active, so the caller picks the unit first.
unsigned Renderer::Upload(const Texture* texture) {
    if (!texture || texture->width <= 0 || texture->height <= 0)
        return _white;
    std::unique_ptr<GpuTexture>& gpu = _textures[texture];
    if (gpu && gpu->owner == ObjectId(*texture) && gpu->revision == texture->revision) {
        gpu->lastUsed = _frames;
        return gpu->id;
    }
    if (!gpu || !(gpu->owner == ObjectId(*texture))) {
        gpu = std::make_unique<GpuTexture>();
        gpu->owner = ObjectId(*texture);
        glGenTextures(1, &gpu->id);
    }
    gpu->revision = texture->revision;
    gpu->lastUsed = _frames;
    if (texture->format == Texture::Format::Rendered) {
        // Storage only: a camera draws the pixels, through a framebuffer of its own depth.
        glBindTexture(GL_TEXTURE_2D, gpu->id);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture->width, texture->height, 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        // A new revision may bring a new size, so the framebuffer and its depth are made afresh,
        // while the texture keeps its name. On the first upload both names are 0 and nothing is
        // deleted.
        glDeleteFramebuffers(1, &gpu->framebuffer);
        glDeleteRenderbuffers(1, &gpu->depth);
        glGenFramebuffers(1, &gpu->framebuffer);
        glGenRenderbuffers(1, &gpu->depth);
        glBindFramebuffer(GL_FRAMEBUFFER, gpu->framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, gpu->id, 0);
        glBindRenderbuffer(GL_RENDERBUFFER, gpu->depth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, texture->width, texture->height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, gpu->depth);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
            throw std::runtime_error("a texture's framebuffer is incomplete");
        return gpu->id;
    }
    const bool distance = texture->format == Texture::Format::Distance;
    // The cast comes first so that the product is worked out in size_t and not in int. A distance
    // texture has one byte per pixel, the others four.
    const std::size_t bytes = static_cast<std::size_t>(texture->width) * texture->height * (distance ? 1 : 4);
    glBindTexture(GL_TEXTURE_2D, gpu->id);
    // By default GL expects rows padded to 4 bytes. A distance texture 5 pixels wide would then be
    // read as 8 bytes a row and come out slanted.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // GL reads as many bytes as the size implies, so a short array would be read past its end. The
    // revision is already recorded, so the error is logged once per upload and not on every frame.
    if (texture->pixels.size() >= bytes)
        glTexImage2D(GL_TEXTURE_2D, 0, distance ? GL_R8 : GL_RGBA8, texture->width, texture->height, 0,
                     distance ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, texture->pixels.data());
    else
        Log::Error("A texture of {}x{} has only {} bytes", texture->width, texture->height,
                   texture->pixels.size());
    const GLint wrap = texture->repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    return gpu->id;
}

// Runs once in CollectEvery frames, so a copy goes after 121 to 240 idle frames. One last used at
// frame 119 is 121 frames old at frame 240 and goes; one last used at 120 is exactly 120 old,
// stays, and goes at frame 360.
void Renderer::Collect() {
    // A mesh or texture not drawn for a while may be gone; its GPU copy is made again if it comes back.
    std::erase_if(_meshes,
                  [&](const auto& entry) { return _frames - entry.second->lastUsed > CollectEvery; });
    std::erase_if(_textures,
                  [&](const auto& entry) { return _frames - entry.second->lastUsed > CollectEvery; });
}

// Makes the target's storage only when the size or the sample count differs from last time, so
// calling it every frame costs little. Remaking gives it new GL names, so a framebuffer name read
// earlier is no longer valid. It binds the framebuffer only when it makes one; callers that draw
// must bind it themselves.
void Renderer::PrepareTarget(Target& target, int width, int height, int samples) {
    if (target.framebuffer && target.width == width && target.height == height && target.samples == samples)
        return;
    target.Release();
    target.width = width;
    target.height = height;
    target.samples = samples;
    glGenFramebuffers(1, &target.framebuffer);
    glGenRenderbuffers(1, &target.color);
    glGenRenderbuffers(1, &target.depth);
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, target.color);
    // A count of 1 is passed on as 0, which asks for a plain buffer without multisampling.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples > 1 ? samples : 0, GL_RGBA8, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, target.color);
    glBindRenderbuffer(GL_RENDERBUFFER, target.depth);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples > 1 ? samples : 0, GL_DEPTH_COMPONENT24, width,
                                     height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, target.depth);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw std::runtime_error("the offscreen framebuffer is incomplete");
}

// Uploads the instances of the whole list at once; batches find theirs by firstInstance. It must
// run before the first pass of a frame, since they all draw from this buffer.
void Renderer::UploadInstances(const DrawList& list) {
    glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.instances.size() * sizeof(MeshInstance)),
                 list.instances.data(), GL_STREAM_DRAW);
}

namespace {

/// Points the instance attributes of the bound vertex array at a batch's part of the instance buffer.
void BindInstances(GLuint buffer, std::uint32_t first) {
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    // ES 3.0 draw calls can't start at a later instance, so the attribute pointers are moved
    // instead: a batch whose first instance is 10 starts 10 * sizeof(MeshInstance) bytes in. The
    // pointers are stored in the mesh's vertex array, so they are set again for each batch, even
    // when two share a mesh.
    const std::size_t base = first * sizeof(MeshInstance);
    for (int column = 0; column < 4; ++column) {
        glEnableVertexAttribArray(3 + column);
        glVertexAttribPointer(
            3 + column, 4, GL_FLOAT, GL_FALSE, sizeof(MeshInstance),
            reinterpret_cast<const void*>(base + offsetof(MeshInstance, matrix) + column * sizeof(Vec4)));
        // A divisor of 1 moves on to the next value once per instance rather than once per vertex.
        glVertexAttribDivisor(3 + column, 1);
    }
    glEnableVertexAttribArray(7);
    glVertexAttribPointer(7, 4, GL_FLOAT, GL_FALSE, sizeof(MeshInstance),
                          reinterpret_cast<const void*>(base + offsetof(MeshInstance, color)));
    glVertexAttribDivisor(7, 1);
}

} // namespace

void Renderer::DrawShadows(const DrawList& list) {
    glBindFramebuffer(GL_FRAMEBUFFER, _shadowFramebuffer);
    glViewport(0, 0, ShadowMapSize, ShadowMapSize);
    // A clear obeys both the scissor rectangle and the depth mask, so what an earlier pass left
    // behind could spare part of the old shadow map.
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    // Pushed away from the sun, so that lit faces don't shadow themselves in stripes.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(2, 4);
    // With culling off, both sides of a surface cast a shadow, so thin or open meshes do too.
    glDisable(GL_CULL_FACE);
    Program& program = _programs->shadow;
    glUseProgram(program.id);
    glUniformMatrix4fv(program["shadowMatrix"], 1, GL_FALSE, glm::value_ptr(list.light.shadowMatrix));
    // Transparent batches cast nothing unless they are also listed among the shadow casters.
    for (const auto* batches : {&list.opaque, &list.shadowCasters})
        for (const MeshBatch& batch : *batches) {
            if (!batch.material->castsShadow)
                continue;
            // Upload may unbind the vertex array, so it comes before the binding.
            const GpuMesh& mesh = Upload(*batch.mesh);
            glBindVertexArray(mesh.vertexArray);
            BindInstances(_instanceBuffer, batch.firstInstance);
            glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr,
                                    static_cast<GLsizei>(batch.instanceCount));
            // A mesh of 36 indices drawn 5 times adds 12 * 5 = 60. The shadow pass counts as well,
            // so a mesh that casts a shadow and is seen is counted twice.
            _lastTriangles += mesh.indexCount / 3 * static_cast<int>(batch.instanceCount);
        }
    glDisable(GL_POLYGON_OFFSET_FILL);
}

// Draws batches with the given view, light and fog into whatever framebuffer and viewport are set.
// The instances must be uploaded already, and the shadow map drawn if the light has shadows.
// Batches are drawn in the order they are listed; nothing is sorted here.
void Renderer::DrawMeshes(const DrawList::View& view, const DrawList::Light& light, const DrawList::Fog& fog,
                          const std::vector<MeshBatch>& batches, bool transparent) {
    Program& program = _programs->mesh;
    glUseProgram(program.id);
    glUniformMatrix4fv(program["viewProjection"], 1, GL_FALSE, glm::value_ptr(view.projection * view.view));
    glUniformMatrix4fv(program["shadowMatrix"], 1, GL_FALSE, glm::value_ptr(light.shadowMatrix));
    glUniform3fv(program["lightDirection"], 1, glm::value_ptr(light.direction));
    glUniform3fv(program["lightColor"], 1, glm::value_ptr(Rgb(light.color)));
    glUniform3fv(program["ambient"], 1, glm::value_ptr(Rgb(light.ambient)));
    glUniform3fv(program["eye"], 1, glm::value_ptr(view.position));
    glUniform1i(program["fog"], fog.enabled);
    glUniform3fv(program["fogColor"], 1, glm::value_ptr(Rgb(fog.color)));
    // Keeps the shader from dividing by zero when both ends are equal: a start and end of 10
    // become 10 and 10.001.
    glUniform2f(program["fogRange"], fog.start, std::max(fog.end, fog.start + 1e-3f));
    glUniform1f(program["fogDensity"], fog.density);
    // The four taps lie three quarters of a texel from the centre, so they are one and a half
    // texels apart.
    glUniform1f(program["shadowTexel"], 0.75f / ShadowMapSize);
    glUniform1i(program["shadowMap"], 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, _shadowMap);

    glEnable(GL_DEPTH_TEST);
    // Transparent faces are still tested against the depth of opaque ones but write none, so they
    // don't hide each other.
    glDepthMask(transparent ? GL_FALSE : GL_TRUE);
    if (transparent) {
        glEnable(GL_BLEND);
        // Alpha has a factor of its own so that it adds up to the true coverage in a texture:
        // alpha 0.5 over an empty pixel gives 0.5, where the colour's factor would give 0.25. The
        // colour ends up premultiplied, as the flat shader expects of sprites.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glDisable(GL_CULL_FACE);
    } else {
        glDisable(GL_BLEND);
        // Front faces turn clockwise on screen; see Mesh.
        glEnable(GL_CULL_FACE);
        glFrontFace(GL_CW);
        glCullFace(GL_BACK);
    }
    for (const MeshBatch& batch : batches) {
        const Material& material = *batch.material;
        const GpuMesh& mesh = Upload(*batch.mesh);
        const Vec4 color(material.color.r, material.color.g, material.color.b, material.color.a);
        glUniform4fv(program["materialColor"], 1, glm::value_ptr(color));
        glUniform3fv(program["emission"], 1, glm::value_ptr(Rgb(material.emission)));
        glUniform1i(program["unlit"], material.unlit);
        // Needs both the light and the material to agree, so one material can opt out without
        // touching the rest.
        glUniform1i(program["shadows"], light.shadows && material.receivesShadow);
        glBindVertexArray(mesh.vertexArray);
        BindInstances(_instanceBuffer, batch.firstInstance);
        glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr,
                                static_cast<GLsizei>(batch.instanceCount));
        _lastTriangles += mesh.indexCount / 3 * static_cast<int>(batch.instanceCount);
    }
    glDisable(GL_CULL_FACE);
    // A later depth clear would do nothing with the mask still off after a transparent pass.
    glDepthMask(GL_TRUE);
}

// Draws a view of its own over part of the viewport, whose area is given in shares from 0 to 1.
// Both edges are rounded, not the size, so neighbours meet without a gap: in a viewport 101 wide
// at x 0, shares 0 to 0.5 cover 0 to 51, and 0.5 to 1 cover 51 to 101.
void Renderer::DrawOverlay(const DrawList& list, const DrawList::Overlay& overlay, Viewport viewport) {
    const auto edge = [](int origin, int length, float share) {
        return origin + static_cast<int>(std::lround(static_cast<float>(length) * share));
    };
    const int left = edge(viewport.x, viewport.width, overlay.area.min.x);
    const int bottom = edge(viewport.y, viewport.height, overlay.area.min.y);
    const int width = edge(viewport.x, viewport.width, overlay.area.max.x) - left;
    const int height = edge(viewport.y, viewport.height, overlay.area.max.y) - bottom;
    if (width <= 0 || height <= 0)
        return;
    glViewport(left, bottom, width, height);
    glEnable(GL_SCISSOR_TEST);
    // The viewport doesn't limit a clear; the scissor does, and it keeps the depth of the rest of
    // the picture.
    glScissor(left, bottom, width, height);
    glDepthMask(GL_TRUE);
    // Only depth is cleared: the overlay is drawn on top of the scene however near that is, and
    // the scene's colour remains behind it.
    glClear(GL_DEPTH_BUFFER_BIT);
    DrawList::Light light = list.light;
    light.shadows = false;
    const DrawList::Fog none;
    DrawMeshes(overlay.view, light, none, overlay.opaque, false);
    DrawMeshes(overlay.view, light, none, overlay.transparent, true);
    // The next overlay and the UI count on the whole viewport being set again.
    glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
    glScissor(viewport.x, viewport.y, viewport.width, viewport.height);
}

// Draws a view into its target texture, which must be of the Rendered format, as only those get a
// framebuffer from Upload. The instances have to be uploaded beforehand, as for the other passes.
void Renderer::DrawIntoTexture(const DrawList& list, const DrawList::Overlay& view) {
    const Texture& texture = *view.target;
    if (texture.width <= 0 || texture.height <= 0)
        return;
    // Makes the framebuffer on first use or after a new revision, so the lookup on the next line
    // finds an entry that is up to date.
    Upload(&texture);
    glBindFramebuffer(GL_FRAMEBUFFER, _textures.at(&texture)->framebuffer);
    glViewport(0, 0, texture.width, texture.height);
    glDisable(GL_SCISSOR_TEST);
    // Premultiplied, as every texture the UI draws.
    const Color& clear = view.view.clearColor;
    // A clear colour of red 1 with alpha 0.5 is stored as red 0.5 with alpha 0.5.
    glClearColor(clear.r * clear.a, clear.g * clear.a, clear.b * clear.a, clear.a);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    DrawList::Light light = list.light;
    light.shadows = false;
    const DrawList::Fog none;
    DrawMeshes(view.view, light, none, view.opaque, false);
    DrawMeshes(view.view, light, none, view.transparent, true);
}

// Draws sprites and text, either in the world, where they are hidden by nearer things and clip
// rectangles are ignored, or as UI, where there is no depth test and later batches cover earlier
// ones.
void Renderer::DrawFlat(const FlatGeometry& geometry, const Mat4& matrix, bool world, Viewport viewport) {
    if (geometry.batches.empty())
        return;
    Program& program = _programs->flat;
    glUseProgram(program.id);
    glUniformMatrix4fv(program["matrix"], 1, GL_FALSE, glm::value_ptr(matrix));
    glUniform1i(program["sprites"], 0);
    glUniform1i(program["glyphs"], 1);
    // Must be bound before the index data is sent, because that goes to the index buffer this
    // vertex array remembers.
    glBindVertexArray(_flatVertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _flatVertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(geometry.vertices.size() * sizeof(FlatVertex)),
                 geometry.vertices.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(geometry.indices.size() * sizeof(std::uint32_t)),
                 geometry.indices.data(), GL_STREAM_DRAW);
    glEnable(GL_BLEND);
    // The shader's colours are already multiplied by alpha, so the source factor is one; using
    // alpha here would darken them twice.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    if (world)
        glEnable(GL_DEPTH_TEST);
    else
        glDisable(GL_DEPTH_TEST);
    for (const FlatGeometry::Batch& batch : geometry.batches) {
        if (batch.indexCount == 0)
            continue;
        // An empty clip rectangle leaves the batch unclipped.
        const bool clipped = !world && batch.clip != Rect{};
        if (clipped) {
            // Clip rectangles count in pixels from the viewport's lower left corner and are
            // rounded outwards, so no partly covered pixel is lost: 10.2 to 19.5 becomes 10 to 20.
            // An inverted one gets size 0, as GL rejects negative sizes.
            const Vec2 low = glm::floor(batch.clip.min), high = glm::ceil(batch.clip.max);
            glEnable(GL_SCISSOR_TEST);
            glScissor(viewport.x + static_cast<int>(low.x), viewport.y + static_cast<int>(low.y),
                      std::max(0, static_cast<int>(high.x - low.x)),
                      std::max(0, static_cast<int>(high.y - low.y)));
        } else {
            glEnable(GL_SCISSOR_TEST);
            // Set again each time, or the clip of the batch before would still apply.
            glScissor(viewport.x, viewport.y, viewport.width, viewport.height);
        }
        glActiveTexture(GL_TEXTURE0);
        // Upload may bind a texture to the active unit itself. It runs before the outer call, so
        // the right texture is bound in the end, and choosing the unit first keeps the other one
        // undisturbed.
        glBindTexture(GL_TEXTURE_2D, Upload(batch.sprites));
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, Upload(batch.glyphs));
        // The last argument is an offset in bytes into the index buffer: a first index of 6
        // becomes 24.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(batch.firstIndex * sizeof(std::uint32_t)));
    }
    glActiveTexture(GL_TEXTURE0);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

namespace {

// Copies colour only, at the same size and place, which is what GL demands when it resolves a
// multisampled source. The scissor test also cuts blits, so it must be off for a full copy.
void Blit(GLuint from, GLuint to, int width, int height) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

} // namespace

void Renderer::Draw(const DrawList& list, unsigned target, int targetWidth, int targetHeight,
                    Viewport viewport) {
    // Counted up before anything is uploaded, so every copy used in this frame carries its number
    // and has age 0 when Collect runs at the end.
    ++_frames;
    _lastTriangles = 0;
    // Asking for 8 where the driver offers 4 gives 4, and 0 gives 1.
    const int samples = std::clamp(list.samples, 1, std::max(1, _maxSamples));
    PrepareTarget(*_scene, targetWidth, targetHeight, samples);
    UploadInstances(list);
    if (list.view.enabled && list.light.shadows)
        DrawShadows(list);
    // Done before the main picture is begun, because sprites in it may show these textures and
    // because each view binds a framebuffer of its own.
    for (const DrawList::Overlay& view : list.textureViews)
        DrawIntoTexture(list, view);

    glBindFramebuffer(GL_FRAMEBUFFER, _scene->framebuffer);
    glViewport(0, 0, targetWidth, targetHeight);
    glDisable(GL_SCISSOR_TEST);
    // The whole target is cleared to black first, which leaves bars where the viewport doesn't
    // reach; the second clear, held in by the scissor, lays the view's colour inside it.
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
    glEnable(GL_SCISSOR_TEST);
    glScissor(viewport.x, viewport.y, viewport.width, viewport.height);
    const Color& clear = list.view.clearColor;
    glClearColor(clear.r, clear.g, clear.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);

    // With the view disabled, the UI is still drawn, over the plain clear colour.
    if (list.view.enabled) {
        // Opaque meshes go first so that their depth can hide what is transparent or flat behind
        // them.
        DrawMeshes(list.view, list.light, list.fog, list.opaque, false);
        DrawMeshes(list.view, list.light, list.fog, list.transparent, true);
        DrawFlat(list.world, list.view.projection * list.view.view, true, viewport);
        for (const DrawList::Overlay& overlay : list.overlays)
            DrawOverlay(list, overlay, viewport);
    }
    // Maps UI units to pixels, with 0,0 at the lower left of the viewport and its width and height
    // at the upper right.
    const Mat4 pixels = glm::orthoLH_NO(0.f, static_cast<float>(viewport.width), 0.f,
                                        static_cast<float>(viewport.height), -1.f, 1.f);
    DrawFlat(list.ui, pixels, false, viewport);
    glDisable(GL_SCISSOR_TEST);

    // A multisampled picture may only be resolved into a framebuffer of its own format, which the window's
    // often isn't (no alpha on a 24-bit display): it goes through a plain one of ours first.
    GLuint source = _scene->framebuffer;
    // When DrawToPixels draws, the target is our own plain framebuffer, whose format already
    // matches. The scene is then resolved straight into it, without preparing or copying it onto
    // itself.
    const bool intoOurs = _resolved->framebuffer != 0 && target == _resolved->framebuffer;
    if (samples > 1 && !intoOurs) {
        PrepareTarget(*_resolved, targetWidth, targetHeight, 1);
        Blit(source, _resolved->framebuffer, targetWidth, targetHeight);
        source = _resolved->framebuffer;
    }
    Blit(source, target, targetWidth, targetHeight);
    glBindFramebuffer(GL_FRAMEBUFFER, target);
    glBindVertexArray(0);
    // Comes last, when no reference handed out by Upload is in use any more.
    if (_frames % CollectEvery == 0)
        Collect();
}

// Returns the picture as RGBA bytes with the top row first, 4 * width bytes to a row and no
// padding.
std::vector<std::uint8_t> Renderer::DrawToPixels(const DrawList& list, int width, int height,
                                                 Viewport viewport) {
    // Comes before Draw so that the framebuffer's name exists to be passed on. Draw doesn't remake
    // it, as it recognises its own target.
    PrepareTarget(*_resolved, width, height, 1);
    Draw(list, _resolved->framebuffer, width, height, viewport);
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _resolved->framebuffer);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // GL's first row is the bottom one.
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    // Swaps rows from the outside in: of 5 rows, 0 changes with 4 and 1 with 3, while the middle
    // one stays.
    for (int y = 0; y < height / 2; ++y)
        std::swap_ranges(pixels.begin() + y * row, pixels.begin() + (y + 1) * row,
                         pixels.begin() + (height - 1 - y) * row);
    // The view is opaque; blending leaves alpha below 1 in places.
    for (std::size_t i = 3; i < pixels.size(); i += 4)
        pixels[i] = 255;
    return pixels;
}

} // namespace fortsack
